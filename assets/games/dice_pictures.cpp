/*
 * Paints the dice game's pictures with QPainter: flat die faces, and a cover scene of felt, fanned
 * cards, a chip stack and two burning dice under a gold title. pipPlaces gives the pip layout in
 * face units, shared by dieFace, which scales it by the face's half width, and by drawCube, which
 * maps it onto each turned face through a quadToQuad transform. diceCover paints its layers in a
 * fixed order, so later layers cover earlier ones and each cube hides the base of its own flames.
 * The weave and the sparks use QRandomGenerator with fixed seeds, so every run paints the same
 * pixels.
 */
#include "dice_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTransform>
#include <QVector3D>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Pip centres of a face in units of the face's half width (-1 to 1), placed
// as on a real die: 2 and 3 on the diagonal, 4 the corners, 6 two columns.
std::vector<QPointF> pipPlaces(int value)
{
    // An offset of 0.5 puts the off-centre pips halfway from the centre to the edge: on dieFace's
    // 62-wide square, with a half width of 31, that is 15.5 pixels.
    constexpr qreal d = 0.5;
    const QPointF c(0, 0), tl(-d, -d), tr(d, -d), bl(-d, d), br(d, d), ml(-d, 0), mr(d, 0);
    // Any value outside 1 to 5, including 0, negatives and 7, takes the default and gets the six
    // layout, listed as the left column from top to bottom, then the right column.
    switch (value) {
    case 1: return {c};
    case 2: return {tr, bl};
    case 3: return {tr, c, bl};
    case 4: return {tl, tr, bl, br};
    case 5: return {tl, tr, c, bl, br};
    default: return {tl, ml, bl, tr, mr, br};
    }
}

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // Pixels start fully transparent, so anything left unpainted stays see-through in the saved
    // PNG.
    image.fill(Qt::transparent);
    return image;
}

// ---------------------------------------------------------------- die faces

} // namespace

QImage dieFace(int value)
{
    // The 62-wide square starts at 1.5, so it spans 1.5 to 63.5. The 2-pixel pen reaches one pixel
    // further on each side, 0.5 to 64.5, which still lies inside the 65-pixel image.
    QImage image = transparentImage(65, 65);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square(1.5, 1.5, 62, 62);
    // White with a faint shade towards the lower right, like polished bone.
    QLinearGradient body(square.topLeft(), square.bottomRight());
    body.setColorAt(0, QColor(255, 255, 255));
    body.setColorAt(0.6, QColor(250, 250, 248));
    body.setColorAt(1, QColor(226, 226, 222));
    p.setPen(QPen(QColor(45, 45, 45), 2));
    p.setBrush(body);
    p.drawRoundedRect(square, 11, 11);
    // The centre is (32.5, 32.5) and the half width is 31, so the top-left pip at (-0.5, -0.5)
    // lands at (17, 17).
    const QPointF centre = square.center();
    const qreal half = square.width() / 2;
    // The lone pip of the one is drawn larger than the others.
    const qreal radius = value == 1 ? 8.5 : 6.5;
    for (const QPointF& place : pipPlaces(value)) {
        const QPointF at = centre + place * half;
        // A pip is a drilled hollow: black with a soft grey rim on its lower right.
        QRadialGradient hollow(at + QPointF(-1.2, -1.2), radius + 1.5);
        hollow.setColorAt(0, QColor(0, 0, 0));
        hollow.setColorAt(0.75, QColor(10, 10, 10));
        hollow.setColorAt(1, QColor(70, 70, 70));
        // This resets the outline pen set for the body, so the pips get no stroke.
        p.setPen(Qt::NoPen);
        p.setBrush(hollow);
        p.drawEllipse(at, radius, radius);
    }
    return image;
}

namespace {

// ---------------------------------------------------------------- the cover

QFont font(const QStringList& families, int pixelSize, int weight = QFont::Normal)
{
    // Qt uses the first family in the list that is installed. The size is set in pixels, so the
    // text keeps the same size on every screen.
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixelSize);
    f.setWeight(QFont::Weight(weight));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void drawFelt(QPainter& p, const QRectF& area)
{
    // The centre is shifted 10 right and 10 up, and the radius is 0.75 of the width, about 206 on
    // the 275-wide cover, so the corners fall towards the dark outer stop.
    QRadialGradient felt(area.center() + QPointF(10, -10), area.width() * 0.75);
    felt.setColorAt(0, QColor(30, 128, 72));
    felt.setColorAt(0.55, QColor(16, 88, 48));
    felt.setColorAt(1, QColor(4, 36, 20));
    p.fillRect(area, felt);
    // The cloth's weave: a fixed sprinkle of slightly lighter and darker dots.
    QRandomGenerator weave(2024);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 2600; ++i) {
        // Positions are counted from 0 and not from area's top left. diceCover passes
        // image.rect(), which starts at the origin.
        const QPointF at(weave.bounded(area.width()), weave.bounded(area.height()));
        const bool light = weave.bounded(2) == 0;
        p.setBrush(light ? QColor(255, 255, 255, 10) : QColor(0, 0, 0, 18));
        p.drawEllipse(at, 0.7, 0.7);
    }
    // The gold line of a betting field sweeping across the table.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(214, 176, 80, 120), 1.6));
    // Both ellipses reach beyond the 275 x 200 image, so only their upper arcs show across the
    // lower part of the table. The second one is inset by 8 on every side.
    p.drawEllipse(QRectF(-60, 118, 400, 170));
    p.setPen(QPen(QColor(214, 176, 80, 60), 1));
    p.drawEllipse(QRectF(-52, 126, 384, 156));
}

// One playing card. rank and suit are drawn as text, and red picks the red ink instead of black.
struct Card {
    QString rank;
    QString suit;
    bool red;
};

void drawCard(QPainter& p, const Card& card, qreal angle, const QPointF& pivot)
{
    constexpr qreal width = 52, height = 74;
    // save and restore keep this card's transform from reaching the next card.
    p.save();
    p.translate(pivot);
    p.rotate(angle);
    // This puts the card's top left at the origin, with its bottom edge centred 28 units above the
    // pivot along the turned axis. Every card therefore turns about the same point below the fan.
    p.translate(-width / 2, -height - 28);
    const QRectF face(0, 0, width, height);
    // Shadow on the cloth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow offset is given in the card's turned frame, so its direction turns with each
    // card.
    p.drawRoundedRect(face.translated(2.5, 2.5), 5, 5);
    QLinearGradient paper(0, 0, width, height);
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(236, 232, 222));
    p.setPen(QPen(QColor(120, 120, 120), 0.8));
    p.setBrush(paper);
    p.drawRoundedRect(face, 5, 5);
    const QColor ink = card.red ? QColor(205, 20, 30) : QColor(20, 20, 20);
    p.setPen(ink);
    p.setFont(font({"DejaVu Serif", "Noto Serif CJK SC"}, 13, QFont::Bold));
    p.drawText(QRectF(3, 2, 16, 14), Qt::AlignCenter, card.rank);
    p.setFont(font({"DejaVu Sans"}, 11));
    p.drawText(QRectF(3, 15, 16, 12), Qt::AlignCenter, card.suit);
    // The same corner upside down.
    p.save();
    // Moving to the opposite corner and turning by 180 degrees maps the same rectangles to the
    // lower right, upside down.
    p.translate(width, height);
    p.rotate(180);
    p.setFont(font({"DejaVu Serif", "Noto Serif CJK SC"}, 13, QFont::Bold));
    p.drawText(QRectF(3, 2, 16, 14), Qt::AlignCenter, card.rank);
    p.setFont(font({"DejaVu Sans"}, 11));
    p.drawText(QRectF(3, 15, 16, 12), Qt::AlignCenter, card.suit);
    p.restore();
    p.setFont(font({"DejaVu Sans"}, 34));
    p.drawText(QRectF(0, 8, width, height - 16), Qt::AlignCenter, card.suit);
    p.restore();
}

void drawCards(QPainter& p)
{
    // The red flags mark the second and fourth cards, which take the red ink.
    const std::array<Card, 5> hand = {{
        {"A", QString::fromUtf8("\u2660"), false},
        {"A", QString::fromUtf8("\u2665"), true},
        {"A", QString::fromUtf8("\u2663"), false},
        {"A", QString::fromUtf8("\u2666"), true},
        {"K", QString::fromUtf8("\u2660"), false},
    }};
    // Card i is turned by -36 + 18 i degrees, giving -36, -18, 0, 18 and 36. Each card is painted
    // over the one before, so the rightmost card lies on top.
    const QPointF pivot(206, 150);
    for (std::size_t i = 0; i < hand.size(); ++i)
        drawCard(p, hand[i], -36 + 18.0 * static_cast<qreal>(i), pivot);
}

// A tongue of fire rising from `base`, `height` tall, leaning by `lean`.
QPainterPath flameTongue(const QPointF& base, qreal width, qreal height, qreal lean)
{
    // The path is closed from three cubics: left base to tip, tip to right base, then back to the
    // start through a bottom that bulges down by width / 3. Screen y grows downwards, so -height
    // points up.
    QPainterPath path;
    const QPointF tip = base + QPointF(lean, -height);
    path.moveTo(base + QPointF(-width / 2, 0));
    path.cubicTo(base + QPointF(-width * 0.75, -height * 0.45), tip + QPointF(-width * 0.15, height * 0.35), tip);
    path.cubicTo(tip + QPointF(width * 0.25, height * 0.4), base + QPointF(width * 0.8, -height * 0.4),
                 base + QPointF(width / 2, 0));
    path.cubicTo(base + QPointF(width / 4, width / 3), base + QPointF(-width / 4, width / 3),
                 base + QPointF(-width / 2, 0));
    return path;
}

// The fire trailing behind a die of half width `size` flying away from
// `tilt` degrees (0 = the flames rise straight up, negative = to the left).
void drawFlames(QPainter& p, const QPointF& centre, qreal size, qreal tilt)
{
    // Every part of the fire is drawn after turning by tilt about the die's centre, so the glow,
    // the tongues and the sparks all lean together.
    p.save();
    p.setPen(Qt::NoPen);
    p.translate(centre);
    p.rotate(tilt);
    // The glow the fire throws on the cloth and into the air.
    const QPointF heart(0, -size * 1.2);
    QRadialGradient glow(heart, size * 2.6);
    glow.setColorAt(0, QColor(255, 170, 40, 170));
    glow.setColorAt(0.45, QColor(255, 90, 10, 70));
    glow.setColorAt(1, QColor(255, 60, 0, 0));
    p.setBrush(glow);
    p.drawEllipse(heart, size * 2.6, size * 2.6);

    struct Tongue { qreal dx, width, height, lean; };
    // dx, width, height and lean are in units of size. The last tongue is wide and low and fills
    // the gaps between the bases of the others.
    const Tongue tongues[] = {
        {-1.0, 0.9, 2.6, -0.5}, {-0.5, 1.1, 3.9, -0.25}, {0.1, 1.1, 4.4, 0.1},
        {0.6, 0.95, 3.4, 0.4}, {1.05, 0.8, 2.4, 0.55}, {0.0, 1.9, 3.0, 0.0},
    };
    // The three layers run from a red outer fire to a pale core. Each top colour has alpha 0, so
    // every tongue fades out at its tip.
    const QColor top[] = {QColor(200, 20, 0, 0), QColor(255, 110, 0, 0), QColor(255, 230, 110, 0)};
    const QColor mid[] = {QColor(235, 55, 0, 225), QColor(255, 145, 15, 240), QColor(255, 236, 140, 250)};
    const QColor bottom[] = {QColor(255, 100, 0, 255), QColor(255, 195, 50, 255), QColor(255, 255, 225, 255)};
    for (int layer = 0; layer < 3; ++layer) {
        // The layers shrink by 1, 0.8 and 0.6 and are painted in turn, so each smaller, paler
        // layer lies inside the one before.
        const qreal scale = 1.0 - 0.2 * layer;
        for (const Tongue& t : tongues) {
            // The bases start 0.3 sizes below the die's centre, inside the die's outline, which
            // drawCube paints over afterwards.
            const QPointF base(t.dx * size * scale, size * 0.3);
            const qreal height = t.height * size * scale;
            QLinearGradient fire(base, base + QPointF(0, -height));
            fire.setColorAt(0, bottom[layer]);
            // The middle stop sits about 1.9 sizes above the base. For the tallest tongue in layer
            // 0 it lands at 1.9 / 4.4, about 0.43. For the 2.4 tongue in layer 2 (1.44 sizes tall)
            // the quotient exceeds 1, and the cap of 0.85 keeps the stop inside 0 to 1 and below
            // the top stop.
            fire.setColorAt(std::min(0.85, 1.9 * size / height), mid[layer]);
            fire.setColorAt(1, top[layer]);
            p.setBrush(fire);
            p.drawPath(flameTongue(base, t.width * size * scale, height, t.lean * size * scale));
        }
    }
    // Sparks flying off the fire.
    QRandomGenerator sparks(static_cast<quint32>(centre.x() * 7 + centre.y()));
    for (int i = 0; i < 10; ++i) {
        // Sparks spread 1.7 sizes to either side and rise from 2.4 to 4.8 sizes above the centre,
        // all in the turned frame.
        const QPointF at((sparks.generateDouble() - 0.5) * size * 3.4, -size * (2.4 + sparks.generateDouble() * 2.4));
        const qreal r = 0.6 + sparks.generateDouble() * 1.1;
        p.setBrush(QColor(255, 220, 120, 210));
        p.drawEllipse(at, r, r);
    }
    p.restore();
}

// A die seen in perspective-free 3D: the cube is turned by the three angles
// and the faces towards the viewer are drawn back to front. Opposite faces
// add up to seven; the one and the four are red, as on Chinese dice.
void drawCube(QPainter& p, const QPointF& centre, qreal half, qreal ax, qreal ay, qreal az)
{
    // Angles are in radians and are applied about x, then y, then z.
    auto rotate = [&](QVector3D v) {
        const auto rx = [&](QVector3D a) {
            return QVector3D(a.x(), a.y() * std::cos(ax) - a.z() * std::sin(ax), a.y() * std::sin(ax) + a.z() * std::cos(ax));
        };
        const auto ry = [&](QVector3D a) {
            return QVector3D(a.x() * std::cos(ay) + a.z() * std::sin(ay), a.y(), -a.x() * std::sin(ay) + a.z() * std::cos(ay));
        };
        const auto rz = [&](QVector3D a) {
            return QVector3D(a.x() * std::cos(az) - a.y() * std::sin(az), a.x() * std::sin(az) + a.y() * std::cos(az), a.z());
        };
        return rz(ry(rx(v)));
    };
    // normal is the face centre on the cube from -1 to 1, and u and v span the face. The values
    // pair 1 with 6, 3 with 4 and 2 with 5.
    struct Face { QVector3D normal, u, v; int value; };
    const Face faces[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 1},
        {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, 6},
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 3},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 4},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 2},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, 5},
    };
    // Screen y points down, so this light comes from the upper left and from the viewer's side.
    const QVector3D light = QVector3D(-0.4f, -0.7f, 0.9f).normalized();
    // The viewer looks along -z; larger z is nearer. Far faces first.
    std::vector<const Face*> order;
    // A face is kept only if its turned normal points towards the viewer by more than 0.02, which
    // drops faces seen edge-on. A cube has at most three such faces.
    for (const Face& f : faces)
        if (rotate(f.normal).z() > 0.02f)
            order.push_back(&f);
    // Ascending z paints the most frontal face last, so its outline lies on top where faces meet.
    std::sort(order.begin(), order.end(),
              [&](const Face* a, const Face* b) { return rotate(a->normal).z() < rotate(b->normal).z(); });

    // Shadow below the die.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    // The shadow sits a fixed 1.55 half widths below the centre and 4 to the right, whatever the
    // turn.
    p.drawEllipse(centre + QPointF(4, half * 1.55), half * 1.3, half * 0.35);

    for (const Face* f : order) {
        // Projection simply drops z, so the view has no perspective. A point n + a u + b v with a
        // and b from -1 to 1 covers the face, and half scales it to pixels.
        const QVector3D n = rotate(f->normal), u = rotate(f->u), v = rotate(f->v);
        const auto project = [&](qreal a, qreal b) {
            const QVector3D at = n + u * float(a) + v * float(b);
            return centre + QPointF(at.x(), at.y()) * half;
        };
        QPolygonF quad;
        quad << project(-1, -1) << project(1, -1) << project(1, 1) << project(-1, 1);
        QTransform toFace;
        // QPolygonF of a rectangle has five points, the last one closing it, so mid(0, 4) keeps
        // the four corners. Their order, top left, top right, bottom right, bottom left, matches
        // the order of quad, so face coordinates map onto the projected face.
        QTransform::quadToQuad(QPolygonF(QRectF(-1, -1, 2, 2)).mid(0, 4), quad, toFace);
        // lit is the cosine between the face and the light, clamped at 0, so shade runs from 150
        // to 255. For example, lit 0.6 gives 213.
        const float lit = std::max(0.0f, QVector3D::dotProduct(n, light));
        const int shade = int(150 + 105 * lit);
        p.save();
        p.setTransform(toFace, true);
        p.setPen(Qt::NoPen);
        // This darker square fills the corners left by the rounded face drawn over it and shows as
        // a bevelled edge.
        p.setBrush(QColor(shade - 60, shade - 64, std::max(0, shade - 72)));
        p.drawRect(QRectF(-1, -1, 2, 2));
        QLinearGradient ivory(-1, -1, 1, 1);
        ivory.setColorAt(0, QColor(shade, shade, std::max(0, shade - 6)));
        ivory.setColorAt(1, QColor(shade - 25, shade - 25, std::max(0, shade - 34)));
        // The pen width is in face units, so it narrows with the face's projected size.
        p.setPen(QPen(QColor(60, 40, 30), 0.06));
        p.setBrush(ivory);
        p.drawRoundedRect(QRectF(-0.97, -0.97, 1.94, 1.94), 0.35, 0.35);
        const bool red = f->value == 1 || f->value == 4;
        p.setPen(Qt::NoPen);
        p.setBrush(red ? QColor(200, 20, 30) : QColor(15, 15, 15));
        const qreal r = f->value == 1 ? 0.3 : 0.2;
        // Scaling by 1.15 moves the off-centre pips to plus or minus 0.575 of the half width.
        for (const QPointF& at : pipPlaces(f->value))
            p.drawEllipse(at * 1.15, r, r);
        p.restore();
    }
}

void drawChips(QPainter& p, const QPointF& base, int count, const QColor& colour)
{
    // Chip i sits 4.2 pixels higher than chip i - 1 and is painted after it, so each upper chip
    // covers the top of the one below.
    for (int i = 0; i < count; ++i) {
        const QPointF at = base - QPointF(0, 4.2 * i);
        const QRectF rim(at.x() - 17, at.y() - 6, 34, 12);
        p.setPen(QPen(colour.darker(170), 0.8));
        p.setBrush(colour.darker(130));
        // The side band runs from the top ellipse's middle down by 4.2, and the lower ellipse
        // rounds off its bottom. Together they form the chip's edge under its top face.
        p.drawRect(QRectF(rim.left(), rim.center().y(), rim.width(), 4.2));
        p.drawEllipse(rim.translated(0, 4.2));
        p.setBrush(colour);
        p.drawEllipse(rim);
        // A dashed white ring inset from the rim draws the chip's edge marks.
        p.setPen(QPen(QColor(255, 255, 255, 220), 2.4, Qt::DashLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(rim.adjusted(3, 1, -3, -1));
    }
}

} // namespace

QImage diceCover()
{
    // No fill is needed, since drawFelt paints every pixel of the image first.
    QImage image(275, 200, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawFelt(p, image.rect());
    drawCards(p);
    drawChips(p, QPointF(178, 182), 4, QColor(200, 30, 40));
    // Each fire uses the same centre and size as its cube below. The cubes are painted after the
    // fires and cover the tongues' bases.
    drawFlames(p, QPointF(52, 92), 20, -40);
    drawFlames(p, QPointF(116, 120), 16, -50);
    drawCube(p, QPointF(52, 92), 20, 0.5, -0.6, 0.25);
    drawCube(p, QPointF(116, 120), 16, -0.35, 0.75, -0.4);
    // The title in gold, on the calm middle of the lower edge.
    const QFont title = font({"AR PL UKai CN", "Noto Serif CJK SC"}, 24, QFont::Bold);
    p.setFont(title);
    const QRectF titleBox(66, 152, 92, 34);
    // A translucent black copy, offset by 1.5, is drawn first as the title's shadow.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(titleBox.translated(1.5, 1.5), Qt::AlignCenter, QString::fromUtf8("好运来"));
    QLinearGradient gold(titleBox.topLeft(), titleBox.bottomLeft());
    gold.setColorAt(0, QColor(255, 240, 160));
    gold.setColorAt(0.5, QColor(240, 190, 60));
    gold.setColorAt(1, QColor(190, 120, 20));
    // Text is painted with the pen, so a pen whose brush is the gradient turns the title gold,
    // from light at the top of the box to dark at its bottom.
    p.setPen(QPen(QBrush(gold), 1));
    p.drawText(titleBox, Qt::AlignCenter, QString::fromUtf8("好运来"));
    return image;
}
