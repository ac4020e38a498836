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

const QColor brandBlue(28, 118, 222);
const QColor bodyColour(255, 255, 255);     // the notice's background below the strip

QFont cjkFont(int pixelSize, int weight = QFont::Normal)
{
    QFont f;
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
    bubble = bubble.united(tail);
    QLinearGradient sea(0, 3, 0, 61);
    sea.setColorAt(0, QColor(90, 220, 255));
    sea.setColorAt(1, QColor(20, 100, 230));
    p.setPen(QPen(QColor(255, 255, 255), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(sea);
    p.drawPath(bubble);
    QPainterPath star;
    const QPointF centre(32, 30);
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
    p.drawEllipse(QRectF(12, 6, 40, 22));
    p.restore();
}

void drawGlyph(QPainter& p, Glyph glyph, const QPointF& origin)
{
    p.save();
    p.translate(origin);
    p.setRenderHint(QPainter::Antialiasing);
    if (glyph == Glyph::Minimise) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8.5, 16, 10, 2));
    } else {
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 10.5), QPointF(18, 19.5));
        p.drawLine(QPointF(18, 10.5), QPointF(9, 19.5));
    }
    p.restore();
}

void drawTick(QPainter& p, const QPointF& centre, qreal radius)
{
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
    p.setPen(QPen(QColor(170, 100, 0), std::max(1.0, radius / 10)));
    p.setBrush(gold);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 130, 10), std::max(0.8, radius / 14)));
    p.drawEllipse(centre, radius * 0.78, radius * 0.78);
    QFont f = cjkFont(int(radius * 1.2), QFont::Black);
    p.setFont(f);
    p.setPen(QColor(180, 100, 0));
    p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
               QString::fromUtf8("¥"));
    p.restore();
}

void drawCrown(QPainter& p, const QRectF& box)
{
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
    p.drawText(QPointF(box.left() + 63, box.top() + 38), QString::fromUtf8("星泡超级会员"));
    p.setPen(QColor(255, 250, 225));
    p.drawText(QPointF(box.left() + 62, box.top() + 37), QString::fromUtf8("星泡超级会员"));
    p.setFont(cjkFont(13));
    p.setPen(QColor(255, 232, 140));
    p.drawText(QPointF(box.left() + 63, box.top() + 59), QString::fromUtf8("开通即享 12 项尊贵特权"));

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
    const QRect box(topLeft, QSize((count + 8) * unit, (count + 8) * unit));
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(210, 214, 222));
    p.setBrush(Qt::white);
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
    QImage image(notice::glyphWidth, notice::stripHeight, QImage::Format_ARGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), stripGradient());
    if (state != ButtonState::Normal) {
        const bool pressed = state == ButtonState::Pressed;
        const QColor overlay = glyph == Glyph::Close
                                   ? (pressed ? QColor(176, 24, 30) : QColor(232, 48, 52))
                                   : (pressed ? QColor(0, 40, 110, 90) : QColor(255, 255, 255, 60));
        p.fillRect(image.rect(), overlay);
    }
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
    p.drawImage(minimiseLeft, 0, glyphButton(Glyph::Minimise, ButtonState::Normal));
    p.drawImage(closeLeft, 0, glyphButton(Glyph::Close, ButtonState::Normal));
    p.setPen(brandBlue);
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
    p.drawLine(QPointF(20, 97.5), QPointF(420, 97.5));

    // The success line: it ends just left of the amount label, on its baseline.
    const QFont lineFont = cjkFont(14);
    const QString line = QString::fromUtf8("恭喜您！您的帐户已通过星泡钱包成功充值");
    const qreal baseline = amountTop + amountHeight - 2.5;
    const qreal lineLeft = amountLeft - 2 - QFontMetricsF(lineFont).horizontalAdvance(line);
    drawTick(p, QPointF(lineLeft - 17, baseline - 5.5), 11);
    p.setFont(lineFont);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QPointF(lineLeft, baseline), line);
    p.setFont(cjkFont(12));
    p.setPen(QColor(140, 146, 156));
    p.drawText(QPointF(lineLeft, baseline + 24), QString::fromUtf8("充值金额已即时到帐，可用于开通会员和购买礼物。"));

    drawAdvert(p, QRectF(14, 166, 296, 120));
    drawQrCode(p, QPoint(324, 166), address);
    p.setFont(cjkFont(12));
    p.setPen(QColor(90, 96, 106));
    p.drawText(QRectF(316, 268, 116, 18), Qt::AlignCenter, QString::fromUtf8("扫码开通会员"));
    return image;
}

QImage prankPhoto()
{
    return transparentImage(300, 300);
}
