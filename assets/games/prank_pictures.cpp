/*
 * Paints the prank's pictures with QPainter: a wallet top-up notice window, its minimise and close
 * buttons in three states, an underlined check-balance link, a logo icon and a cartoon photo.
 * Sizes and places come from the notice namespace. glyphButton paints the same strip gradient as
 * the notice's title strip, and topupNotice draws glyphButton's Normal images into that strip, so
 * a Hover or Pressed image differs from the notice only by its overlay. The QR code comes from
 * qr::encode on the given address and is drawn without antialiasing, three pixels per module, with
 * a four-module quiet zone.
 */
#include "prank_pictures.h"

#include "qr_code.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

// Used for the strip's lower stop, the notice's border lines and the wallet heading.
const QColor brandBlue(28, 118, 222);
// checkBalanceLink fills its image with the same colour, so the link blends into the notice's
// body.
const QColor bodyColour(255, 255, 255);     // the notice's background below the strip

QFont cjkFont(int pixelSize, int weight = QFont::Normal)
{
    QFont f;
    // Qt uses the first of these families that is installed. The size is given in pixels.
    f.setFamilies({"Noto Sans CJK SC", "WenQuanYi Zen Hei", "AR PL UMing CN"});
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QLinearGradient stripGradient()
{
    // The gradient runs from y 0 to stripHeight. The stops at 0.5 and 0.51 make a sharp step
    // halfway, which gives a two-tone gloss. Both callers start the strip at y 0, so their colours
    // line up.
    QLinearGradient strip(0, 0, 0, notice::stripHeight);
    strip.setColorAt(0, QColor(92, 182, 255));
    strip.setColorAt(0.5, QColor(52, 148, 240));
    strip.setColorAt(0.51, QColor(40, 134, 232));
    strip.setColorAt(1, brandBlue);
    return strip;
}

// The platform's logo in a 64 x 64 design space: a five-pointed star in a
// glossy speech bubble.
void drawLogo(QPainter& p, const QRectF& box)
{
    // Shapes are drawn in a 64-unit design space scaled to the box. A 20 x 20 box scales
    // everything by 0.3125, and save/restore undoes the scale afterwards.
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 64, box.height() / 64);
    QPainterPath bubble;
    bubble.addEllipse(QRectF(4, 3, 56, 52));
    QPainterPath tail;
    tail.moveTo(14, 44);
    tail.lineTo(7, 61);
    tail.lineTo(28, 52);
    tail.closeSubpath();
    // Merging the tail into the ellipse gives one outline, so the white pen strokes no seam where
    // they meet.
    bubble = bubble.united(tail);
    QLinearGradient sea(0, 3, 0, 61);
    sea.setColorAt(0, QColor(90, 220, 255));
    sea.setColorAt(1, QColor(20, 100, 230));
    p.setPen(QPen(QColor(255, 255, 255), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(sea);
    p.drawPath(bubble);
    QPainterPath star;
    const QPointF centre(32, 30);
    // Ten points alternate between radius 19.5 and radius 8.5, 36 degrees apart. They start
    // straight up and are turned by 0.12 radians, clockwise on screen since y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5 + 0.12;
        const qreal radius = i % 2 == 0 ? 19.5 : 8.5;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    QLinearGradient gold(0, 10, 0, 50);
    gold.setColorAt(0, QColor(255, 248, 170));
    gold.setColorAt(1, QColor(255, 190, 30));
    p.setPen(QPen(QColor(230, 140, 10), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(star);
    // Gloss on the upper half of the bubble.
    QLinearGradient shine(0, 5, 0, 28);
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    // The gloss is painted after the star, so it shines over both the bubble and the star.
    p.drawEllipse(QRectF(12, 6, 40, 22));
    p.restore();
}

void drawGlyph(QPainter& p, Glyph glyph, const QPointF& origin)
{
    p.save();
    p.translate(origin);
    // The antialiasing hint is set inside save/restore, so glyphButton's painter gets it back off
    // afterwards.
    p.setRenderHint(QPainter::Antialiasing);
    if (glyph == Glyph::Minimise) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The minimise bar is 10 by 2 pixels. The close cross below is two round-capped strokes,
        // each 9 pixels wide and 9 tall.
        p.drawRect(QRectF(9, 16, 10, 2));
    } else {
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 10.5), QPointF(18, 19.5));
        p.drawLine(QPointF(18, 10.5), QPointF(9, 19.5));
    }
    p.restore();
}

void drawTick(QPainter& p, const QPointF& centre, qreal radius)
{
    // The gradient centre is a third of the radius up and left, so the disc looks lit from the
    // upper left.
    QRadialGradient green(centre + QPointF(-radius / 3, -radius / 3), radius * 1.4);
    green.setColorAt(0, QColor(120, 220, 90));
    green.setColorAt(1, QColor(30, 150, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawEllipse(centre, radius, radius);
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-radius * 0.5, 0));
    tick.lineTo(centre + QPointF(-radius * 0.12, radius * 0.4));
    tick.lineTo(centre + QPointF(radius * 0.55, -radius * 0.38));
    // The tick's stroke width scales with the disc: radius 11 gives 2.64.
    p.setPen(QPen(Qt::white, radius * 0.24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void drawCoin(QPainter& p, const QPointF& centre, qreal radius)
{
    p.save();
    QRadialGradient gold(centre + QPointF(-radius / 3, -radius / 3), radius * 1.3);
    gold.setColorAt(0, QColor(255, 245, 160));
    gold.setColorAt(0.6, QColor(250, 200, 50));
    gold.setColorAt(1, QColor(210, 140, 10));
    // The rim pens have floors of 1 and 0.8, so small coins keep a visible rim. Radius 11 gives
    // widths 1.1 and 0.8.
    p.setPen(QPen(QColor(170, 100, 0), std::max(1.0, radius / 10)));
    p.setBrush(gold);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 130, 10), std::max(0.8, radius / 14)));
    p.drawEllipse(centre, radius * 0.78, radius * 0.78);
    // The sign's pixel size is 1.2 times the radius, truncated: radius 20 gives 24.
    QFont f = cjkFont(int(radius * 1.2), QFont::Black);
    p.setFont(f);
    p.setPen(QColor(180, 100, 0));
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
               QString::fromUtf8("¥"));
    p.restore();
}

void drawCrown(QPainter& p, const QRectF& box)
{
    // The outline has outer tips at 30% of the height, dips at 58%, a central peak at the top, and
    // a base inset by 10% of the width on each side.
    QPainterPath crown;
    const qreal w = box.width(), h = box.height();
    crown.moveTo(box.left(), box.top() + h * 0.3);
    crown.lineTo(box.left() + w * 0.27, box.top() + h * 0.58);
    crown.lineTo(box.left() + w * 0.5, box.top());
    crown.lineTo(box.left() + w * 0.73, box.top() + h * 0.58);
    crown.lineTo(box.right(), box.top() + h * 0.3);
    crown.lineTo(box.right() - w * 0.1, box.bottom());
    crown.lineTo(box.left() + w * 0.1, box.bottom());
    crown.closeSubpath();
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0, QColor(255, 244, 150));
    gold.setColorAt(1, QColor(240, 160, 20));
    p.setPen(QPen(QColor(170, 90, 0), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(crown);
    // The pen and brush stay changed after the crown. drawAdvert sets its own before drawing the
    // text.
    p.setBrush(QColor(230, 40, 80));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(box.center().x(), box.top() + h * 0.72), w * 0.08, w * 0.08);
}

void drawAdvert(QPainter& p, const QRectF& box)
{
    p.save();
    QLinearGradient violet(box.topLeft(), box.bottomRight());
    violet.setColorAt(0, QColor(112, 56, 220));
    violet.setColorAt(1, QColor(236, 72, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(violet);
    p.drawRoundedRect(box, 8, 8);
    // Light rays fanning from the upper right.
    p.setClipRect(box);
    const QPointF source = box.topRight() + QPointF(-40, 10);
    p.setBrush(QColor(255, 255, 255, 22));
    for (int i = 0; i < 8; ++i) {
        // Ray i starts at pi (0.5 + i / 9). Ray 0 points straight down (y grows downwards), and
        // ray 7 points up and to the left. Each wedge is pi / 26 wide, and its length of 400
        // reaches past the 296-wide panel.
        const qreal a = std::numbers::pi * (0.5 + i / 9.0);
        const qreal b = a + std::numbers::pi / 26;
        QPolygonF ray;
        ray << source << source + QPointF(std::cos(a), std::sin(a)) * 400
            << source + QPointF(std::cos(b), std::sin(b)) * 400;
        p.drawPolygon(ray);
    }
    p.setClipping(false);

    drawCrown(p, QRectF(box.left() + 14, box.top() + 12, 40, 28));
    p.setFont(cjkFont(22, QFont::Bold));
    p.setPen(QColor(90, 20, 90, 120));
    // A translucent purple copy, one pixel down and right, sits under the light title as its
    // shadow.
    p.drawText(QPointF(box.left() + 63, box.top() + 38), QString::fromUtf8("星泡超级会员"));
    p.setPen(QColor(255, 250, 225));
    p.drawText(QPointF(box.left() + 62, box.top() + 37), QString::fromUtf8("星泡超级会员"));
    p.setFont(cjkFont(13));
    p.setPen(QColor(255, 232, 140));
    p.drawText(QPointF(box.left() + 63, box.top() + 59), QString::fromUtf8("开通即享 12 项尊贵特权"));

    // Three pills, 58 pixels wide and 64 apart, leave 6-pixel gaps. The byte strings are read as
    // UTF-8.
    const char* perks[] = {"专属标识", "炫彩昵称", "免费表情"};
    p.setFont(cjkFont(11));
    qreal x = box.left() + 14;
    for (const char* perk : perks) {
        const QRectF pill(x, box.top() + 70, 58, 18);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 55));
        p.drawRoundedRect(pill, 9, 9);
        p.setPen(Qt::white);
        p.drawText(pill, Qt::AlignCenter, QString::fromUtf8(perk));
        x += 64;
    }

    // The button ends 6 pixels above the panel's bottom edge.
    const QRectF button(box.left() + 14, box.bottom() - 28, 104, 22);
    QLinearGradient gold(button.topLeft(), button.bottomLeft());
    gold.setColorAt(0, QColor(255, 230, 120));
    gold.setColorAt(1, QColor(250, 170, 30));
    p.setPen(QPen(QColor(200, 110, 0), 1));
    p.setBrush(gold);
    p.drawRoundedRect(button, 11, 11);
    p.setFont(cjkFont(13, QFont::Bold));
    p.setPen(QColor(140, 40, 0));
    p.drawText(button, Qt::AlignCenter, QString::fromUtf8("立即开通 ›"));
    p.setFont(cjkFont(11));
    p.setPen(QColor(255, 255, 255, 210));
    p.drawText(QRectF(button.right() + 8, button.top(), 120, button.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromUtf8("首月仅需 1 元"));

    // The coins are painted last, over the rays and near the lower right corner.
    drawCoin(p, box.bottomRight() + QPointF(-54, -50), 20);
    drawCoin(p, box.bottomRight() + QPointF(-28, -30), 16);
    drawCoin(p, box.bottomRight() + QPointF(-30, -72), 11);
    p.restore();
}

// The code with a quiet zone of four modules on white, three pixels a module.
void drawQrCode(QPainter& p, const QPoint& topLeft, const QString& address)
{
    const auto modules = qr::encode(address.toStdString());
    constexpr int unit = 3;
    const int count = static_cast<int>(modules.size());
    // The side is count + 8 modules: four quiet modules on each side. For example, 25 modules give
    // 33 modules of 3 pixels, 99 pixels.
    const QRect box(topLeft, QSize((count + 8) * unit, (count + 8) * unit));
    p.save();
    // Without antialiasing, every module's edges fall on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(210, 214, 222));
    p.setBrush(Qt::white);
    // With antialiasing off, a one-pixel pen around a QRect covers one extra column and row.
    // Shrinking by one keeps the border inside box.
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int y = 0; y < count; ++y)
        for (int x = 0; x < count; ++x)
            if (modules[y][x])
                p.drawRect(QRect(box.left() + (4 + x) * unit, box.top() + (4 + y) * unit, unit, unit));
    p.restore();
}

} // namespace

QImage glyphButton(Glyph glyph, ButtonState state)
{
    // No fill is needed: fillRect with the strip gradient covers every pixel.
    QImage image(notice::glyphWidth, notice::stripHeight, QImage::Format_ARGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), stripGradient());
    if (state != ButtonState::Normal) {
        const bool pressed = state == ButtonState::Pressed;
        // Close gets an opaque red that replaces the strip entirely. Minimise gets a translucent
        // white on hover and a translucent dark blue when pressed, so the strip shows through.
        const QColor overlay = glyph == Glyph::Close
                                   ? (pressed ? QColor(176, 24, 30) : QColor(232, 48, 52))
                                   : (pressed ? QColor(0, 40, 110, 90) : QColor(255, 255, 255, 60));
        p.fillRect(image.rect(), overlay);
    }
    // The glyph is painted after the overlay, so it stays white on top in every state.
    drawGlyph(p, glyph, QPointF(0, 0));
    return image;
}

QImage checkBalanceLink()
{
    QImage image(55, 20, QImage::Format_ARGB32);
    image.fill(bodyColour);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f = cjkFont(12);
    f.setUnderline(true);
    p.setFont(f);
    p.setPen(QColor(0, 102, 204));
    p.drawText(QRectF(2, 3, 51, 16), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("查询余额"));
    // The last two columns are see-through: on the advanced notice the
    // button reaches past the window's right border line.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(53, 0, 2, 20), Qt::transparent);
    return image;
}

QImage noticeIcon()
{
    QImage image = transparentImage(64, 64);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A 64-unit box gives drawLogo a scale of 1, so design units equal pixels.
    drawLogo(p, QRectF(0, 0, 64, 64));
    return image;
}

QImage topupNotice(const QString& address)
{
    using namespace notice;
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(bodyColour);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Title strip with the logo, the caption and the two glyphs.
    p.fillRect(QRect(0, 0, width, stripHeight), stripGradient());
    drawLogo(p, QRectF(7, 5, 20, 20));
    p.setFont(cjkFont(13, QFont::Bold));
    p.setPen(Qt::white);
    p.drawText(QRectF(33, 0, 200, stripHeight), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8("温馨提示"));
    // Both images paint the strip gradient from y 0, as the strip itself does, so they join it
    // without a visible edge.
    p.drawImage(minimiseLeft, 0, glyphButton(Glyph::Minimise, ButtonState::Normal));
    p.drawImage(closeLeft, 0, glyphButton(Glyph::Close, ButtonState::Normal));
    p.setPen(brandBlue);
    // Lines at half-pixel positions cover single pixel columns and rows exactly. They start at
    // stripHeight, so the title strip gets no side borders.
    p.drawLine(QPointF(0.5, stripHeight), QPointF(0.5, height - 0.5));
    p.drawLine(QPointF(width - 0.5, stripHeight), QPointF(width - 0.5, height - 0.5));
    p.drawLine(QPointF(0.5, height - 0.5), QPointF(width - 0.5, height - 0.5));

    // The wallet's heading.
    drawLogo(p, QRectF(22, 42, 42, 42));
    p.setFont(cjkFont(20, QFont::Bold));
    p.setPen(brandBlue);
    p.drawText(QPointF(74, 64), QString::fromUtf8("星泡钱包"));
    p.setFont(cjkFont(12));
    p.setPen(QColor(130, 138, 150));
    p.drawText(QPointF(75, 83), QString::fromUtf8("安全 · 便捷 · 即时到帐"));
    p.setPen(QPen(QColor(215, 222, 232), 1, Qt::DashLine));
    // The half-pixel y keeps the dashed rule one pixel thick.
    p.drawLine(QPointF(20, 97.5), QPointF(420, 97.5));

    // The success line: it ends just left of the amount label, on its baseline.
    const QFont lineFont = cjkFont(14);
    const QString line = QString::fromUtf8("恭喜您！您的帐户已通过星泡钱包成功充值");
    const qreal baseline = amountTop + amountHeight - 2.5;
    // The advance is measured with the same font the text is drawn in, so the line ends 2 pixels
    // left of amountLeft. Its baseline sits 2.5 pixels above the bottom of the amount area.
    const qreal lineLeft = amountLeft - 2 - QFontMetricsF(lineFont).horizontalAdvance(line);
    // The tick's centre lies 17 left of the text and 5.5 above its baseline. With radius 11, its
    // right edge stops 6 pixels before the first character.
    drawTick(p, QPointF(lineLeft - 17, baseline - 5.5), 11);
    p.setFont(lineFont);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QPointF(lineLeft, baseline), line);
    p.setFont(cjkFont(12));
    p.setPen(QColor(140, 146, 156));
    p.drawText(QPointF(lineLeft, baseline + 24), QString::fromUtf8("充值金额已即时到帐，可用于开通会员和购买礼物。"));

    // The panel spans y 166 to 286. The QR code starts at the same top, and the caption below the
    // code ends at 286 as well.
    drawAdvert(p, QRectF(14, 166, 296, 120));
    drawQrCode(p, QPoint(324, 166), address);
    p.setFont(cjkFont(12));
    p.setPen(QColor(90, 96, 106));
    p.drawText(QRectF(316, 268, 116, 18), Qt::AlignCenter, QString::fromUtf8("扫码开通会员"));
    return image;
}

QImage prankPhoto()
{
    QImage image(300, 300, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor outline(50, 30, 20);

    // A sunburst behind him.
    const QPointF burst(150, 140);
    // This fill and the vignette cover every pixel, so the unfilled image needs no clearing.
    p.fillRect(image.rect(), QColor(255, 196, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 160, 20));
    // Sixteen wedges, pi / 8 apart and pi / 16 wide each, alternate orange with the yellow
    // background in equal shares. The farthest corner lies about 219 from the burst, so rays of
    // length 300 reach every corner.
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * std::numbers::pi / 8, b = a + std::numbers::pi / 16;
        QPolygonF ray;
        ray << burst << burst + QPointF(std::cos(a), std::sin(a)) * 300 << burst + QPointF(std::cos(b), std::sin(b)) * 300;
        p.drawPolygon(ray);
    }
    // The vignette is pale in the centre, clear halfway out and reddish at the rim, drawn over the
    // rays.
    QRadialGradient vignette(burst, 220);
    vignette.setColorAt(0, QColor(255, 255, 220, 150));
    vignette.setColorAt(0.5, QColor(255, 255, 255, 0));
    vignette.setColorAt(1, QColor(180, 60, 0, 120));
    p.fillRect(image.rect(), vignette);
    drawCoin(p, QPointF(36, 60), 17);
    drawCoin(p, QPointF(66, 24), 11);
    drawCoin(p, QPointF(30, 150), 12);
    drawCoin(p, QPointF(276, 40), 13);

    // Suit and shoulders.
    QPainterPath suit;
    suit.moveTo(20, 300);
    suit.cubicTo(24, 236, 70, 214, 150, 212);
    suit.cubicTo(230, 214, 276, 236, 280, 300);
    suit.closeSubpath();
    QLinearGradient cloth(0, 212, 0, 300);
    cloth.setColorAt(0, QColor(120, 50, 170));
    cloth.setColorAt(1, QColor(70, 20, 110));
    p.setPen(QPen(outline, 3));
    p.setBrush(cloth);
    p.drawPath(suit);
    QPainterPath shirt;
    shirt.moveTo(118, 213);
    shirt.lineTo(150, 290);
    shirt.lineTo(182, 213);
    shirt.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(shirt);
    // The tie keeps the outline pen set for the suit.
    p.setBrush(QColor(140, 20, 30));                  // a red silk tie
    QPainterPath tie;
    tie.moveTo(143, 222);
    tie.lineTo(157, 222);
    tie.lineTo(161, 270);
    tie.lineTo(150, 284);
    tie.lineTo(139, 270);
    tie.closeSubpath();
    p.drawPath(tie);

    // Neck, ears and head.
    const QColor skin(255, 214, 168);
    p.setBrush(skin);
    // The neck and the ears come before the head, so the head's ellipse covers the top of the neck
    // and the inner part of each ear.
    p.drawRect(QRectF(128, 180, 44, 36));
    p.drawEllipse(QRectF(76, 112, 26, 34));
    p.drawEllipse(QRectF(198, 112, 26, 34));
    p.drawEllipse(QRectF(88, 52, 124, 150));
    // Slicked-back hair with a proud quiff.
    QPainterPath hair;
    hair.moveTo(88, 120);
    hair.cubicTo(78, 60, 110, 28, 158, 30);
    hair.cubicTo(200, 18, 236, 40, 222, 62);
    hair.cubicTo(230, 80, 218, 100, 212, 118);
    hair.cubicTo(204, 88, 180, 76, 150, 80);
    hair.cubicTo(120, 80, 100, 92, 88, 120);
    p.setBrush(QColor(30, 24, 28));
    p.drawPath(hair);
    p.setPen(QPen(QColor(255, 255, 255, 120), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The arc starts at 40 degrees and sweeps 90 degrees
    // anticlockwise, along the top of the ellipse.
    p.drawArc(QRectF(120, 40, 80, 40), 40 * 16, 90 * 16);

    // Sunglasses: two dark lenses with a gleam, and the bar between them.
    p.setPen(QPen(outline, 3));
    // The bar is drawn first, so the lenses cover it between 98 and 144 and between 156 and 202,
    // leaving only the bridge and the ends visible.
    p.drawLine(QPointF(92, 112), QPointF(208, 112));
    for (const qreal left : {98.0, 156.0}) {
        QPainterPath lens;
        lens.moveTo(left, 108);
        lens.lineTo(left + 46, 108);
        lens.cubicTo(left + 48, 130, left + 40, 140, left + 22, 140);
        lens.cubicTo(left + 6, 140, left - 2, 130, left, 108);
        QLinearGradient dark(0, 108, 0, 140);
        dark.setColorAt(0, QColor(20, 20, 40));
        dark.setColorAt(1, QColor(70, 60, 110));
        p.setPen(QPen(QColor(15, 15, 15), 3));
        p.setBrush(dark);
        p.drawPath(lens);
        p.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(left + 10, 130), QPointF(left + 22, 114));
        p.drawLine(QPointF(left + 20, 133), QPointF(left + 27, 124));
    }
    // A smug, lopsided grin with one gold tooth.
    QPainterPath grin;
    // Three cubics close the grin's outline. The gold rectangle drawn after it is the tooth.
    grin.moveTo(118, 162);
    grin.cubicTo(140, 172, 170, 170, 190, 150);
    grin.cubicTo(186, 176, 160, 186, 138, 180);
    grin.cubicTo(128, 176, 120, 170, 118, 162);
    p.setPen(QPen(outline, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(grin);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 196, 40));
    p.drawRect(QRectF(160, 164, 9, 8));
    p.setPen(QPen(outline, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(186, 146), QPointF(196, 150));   // the smirk's dimple

    // A thick gold chain with a coin medallion.
    p.setPen(QPen(QColor(160, 100, 0), 1.2));
    p.setBrush(QColor(255, 206, 50));
    // Thirteen links follow a sine sag from x 112 to 188. At t = 0.5 the curve reaches y 248, just
    // above the medallion at 258.
    for (int i = 0; i <= 12; ++i) {
        const qreal t = i / 12.0;
        const QPointF at(112 + 76 * t, 214 + 34 * std::sin(std::numbers::pi * t));
        p.drawEllipse(at, 4.2, 3.4);
    }
    drawCoin(p, QPointF(150, 258), 16);

    // His raised hand fanning a wad of red banknotes.
    const QPointF grip(254, 206);
    QPainterPath arm;
    arm.moveTo(234, 300);
    arm.cubicTo(244, 266, 238, 244, 242, 220);
    arm.lineTo(268, 220);
    arm.cubicTo(270, 250, 282, 272, 280, 300);
    arm.closeSubpath();
    p.setPen(QPen(outline, 3));
    // The sleeve reuses the suit's gradient, which is set in image coordinates from y 212 to 300,
    // so both share the same shading.
    p.setBrush(cloth);
    p.drawPath(arm);
    // Seven notes are turned from -36 to 36 degrees in 12-degree steps about the grip. Each spans
    // 8 to 82 units above it, so they fan upwards, and the hand painted afterwards covers their
    // lower ends.
    for (int i = 0; i < 7; ++i) {
        p.save();
        p.translate(grip);
        p.rotate(-36 + 12 * i);
        const QRectF note(-14, -82, 28, 74);
        QLinearGradient red(note.topLeft(), note.topRight());
        red.setColorAt(0, QColor(230, 60, 60));
        red.setColorAt(1, QColor(190, 20, 40));
        p.setPen(QPen(QColor(110, 10, 20), 1.5));
        p.setBrush(red);
        p.drawRect(note);
        p.setPen(QPen(QColor(255, 220, 200), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(note.adjusted(3, 3, -3, -3));
        p.drawEllipse(QPointF(0, -50), 6, 6);
        p.setFont(cjkFont(11, QFont::Black));
        p.setPen(QColor(255, 235, 210));
        p.drawText(QRectF(-14, -79, 28, 14), Qt::AlignCenter, "100");
        p.restore();
    }
    p.setPen(QPen(outline, 3));
    p.setBrush(skin);
    // The fist is a rounded 38 x 32 block centred on the grip.
    p.drawRoundedRect(QRectF(grip.x() - 19, grip.y() - 16, 38, 32), 12, 12);
    p.setPen(QPen(outline, 2, Qt::SolidLine, Qt::RoundCap));
    for (const qreal dx : {-9.5, 0.0, 9.5})               // the fingers round the notes
        p.drawLine(grip + QPointF(dx, -16), grip + QPointF(dx, -5));
    p.setPen(QPen(outline, 2.5));
    p.drawEllipse(QRectF(grip.x() - 18, grip.y() - 6, 26, 11)); // the thumb across them
    // The caption, thick and outlined so it reads when shrunk by half.
    QPainterPath caption;
    QFont bold = cjkFont(40, QFont::Black);
    // The caption's baseline is at y 288, near the bottom edge.
    caption.addText(QPointF(14, 288), bold, QString::fromUtf8("有钱任性"));
    // The outline is stroked 7 pixels wide first. The fill then covers its inner half, leaving a
    // 3.5-pixel dark rim around each glyph.
    p.setPen(QPen(QColor(120, 0, 10), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(caption);
    QLinearGradient gold(0, 250, 0, 290);
    gold.setColorAt(0, QColor(255, 250, 180));
    gold.setColorAt(1, QColor(255, 190, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(caption);
    return image;
}
