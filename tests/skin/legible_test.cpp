// The skin the program carries, over the whole range of the three sliders:
// every text stays legible on what it is drawn on, and the hue slider turns
// the window's surfaces plainly.
#include "skin/legible.h"
#include "skindescription.h"

#include <QTest>

#include <cmath>

namespace {

skin::Description carriedSkin()
{
    const auto bytes = assets::skinDescription();
    skin::Description description;
    if (skin::readDescription(bytes.data(), bytes.size(), description) != skin::ReadResult::Read)
        qFatal("the carried skin description does not read");
    return description;
}

// The texts the main window draws in fixed colours on skinned surfaces.
constexpr skin::Rgb teamRed{255, 0, 0};
constexpr skin::Rgb captionPink{255, 128, 192};

struct Pair {
    skin::Role text;
    skin::Role surface;
};
constexpr Pair textPairs[]{
    {skin::WindowText, skin::Window}, {skin::WindowText, skin::Button}, {skin::Text, skin::Base},
    {skin::Text, skin::AlternateBase}, {skin::ButtonText, skin::Button}, {skin::ToolTipText, skin::ToolTipBase},
    {skin::HighlightedText, skin::Highlight}, {skin::PlaceholderText, skin::Base}, {skin::Link, skin::Base},
};

// CIE L*a*b* of an sRGB colour (D65), for the distance people see.
std::array<double, 3> lab(const skin::Rgb& rgb)
{
    const auto linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = linear(rgb.red), g = linear(rgb.green), b = linear(rgb.blue);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double deltaE(const skin::Rgb& one, const skin::Rgb& other)
{
    const auto a = lab(one), b = lab(other);
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

QString at(int hue, int saturation, int brightness)
{
    return QStringLiteral("hue %1, saturation %2, brightness %3").arg(hue).arg(saturation).arg(brightness);
}

} // namespace

class LegibleTest : public QObject {
    Q_OBJECT
private slots:
    // Every value the three slider handlers can pass: hue -180..360,
    // saturation and brightness 0..10. Text on its surface keeps 3:1 at least;
    // the red team texts keep 3:1 on the window and the fields; the pink
    // captions, 2:1 on the plain window already, never get less than that.
    void everyTextKeepsItsContrastOverTheSliders()
    {
        const skin::Description description = carriedSkin();
        const double pinkOnPlain = skin::contrast(captionPink, skin::plainWindow);
        double lowest = 21;
        QString where;
        for (int hue = -180; hue <= 360; hue += 5) {
            for (int saturation = 0; saturation <= 10; ++saturation) {
                for (int brightness = 0; brightness <= 10; ++brightness) {
                    const skin::Palette palette = skin::legiblePalette(description, {hue, saturation, brightness});
                    for (const auto& group : palette) {
                        for (const Pair& pair : textPairs) {
                            const double ratio = skin::contrast(group[pair.text], group[pair.surface]);
                            if (ratio < lowest) {
                                lowest = ratio;
                                where = at(hue, saturation, brightness);
                            }
                        }
                    }
                    const auto& shown = palette[skin::Active];
                    for (skin::Role surface : {skin::Window, skin::Base})
                        QVERIFY2(skin::contrast(teamRed, shown[surface]) >= 3.0, qPrintable(at(hue, saturation, brightness)));
                    QVERIFY2(skin::contrast(captionPink, shown[skin::Window]) >= pinkOnPlain - 0.01,
                             qPrintable(at(hue, saturation, brightness)));
                }
            }
        }
        QVERIFY2(lowest >= 3.0, qPrintable(QStringLiteral("%1 at %2").arg(lowest).arg(where)));
    }

    // The hue slider alone (滑块条1 at p passes hue p - 180), by the distance
    // people see between two colours, CIE76 delta E in L*a*b* (2.3 is the
    // least anyone notices): any two positions 120 apart give surfaces at
    // least 10 apart, a difference seen at a glance, and the move from 120 to
    // 240 hosts tried gives at least 25, another colour altogether. The
    // window's own tint is the palest, held light for the fixed pink captions.
    void hueSliderTurnsTheSurfaces_data()
    {
        QTest::addColumn<int>("role");
        QTest::newRow("window background") << int(skin::Window);
        QTest::newRow("buttons") << int(skin::Button);
        QTest::newRow("group box frames") << int(skin::Mid);
    }
    void hueSliderTurnsTheSurfaces()
    {
        QFETCH(int, role);
        const skin::Description description = carriedSkin();
        const auto surface = [&](int position) {
            return skin::legiblePalette(description, {position - 180, 0, 0})[skin::Active][role];
        };
        for (int position = 0; position + 120 <= 360; position += 5)
            QVERIFY2(deltaE(surface(position), surface(position + 120)) >= 10,
                     qPrintable(QStringLiteral("%1 and %2").arg(position).arg(position + 120)));
        QVERIFY2(deltaE(surface(120), surface(240)) >= 25, qPrintable(QString::number(deltaE(surface(120), surface(240)))));
    }
};

QTEST_GUILESS_MAIN(LegibleTest)
#include "legible_test.moc"
