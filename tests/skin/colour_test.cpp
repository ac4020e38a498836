// The engine's colour transform on known colours.
#include "skin/colour.h"

#include <QTest>

// Registering both types lets them sit in QTest data columns and be read back with QFETCH in
// turn().
Q_DECLARE_METATYPE(skin::Hsl)
Q_DECLARE_METATYPE(skin::Rgb)

namespace QTest {
// With this specialisation a failing QCOMPARE on Rgb prints rgb(r, g, b); QTest frees the qstrdup
// buffer itself.
template <>
char* toString(const skin::Rgb& rgb)
{
    return qstrdup(QString::asprintf("rgb(%d, %d, %d)", rgb.red, rgb.green, rgb.blue).toLatin1().constData());
}
} // namespace QTest

class ColourTest : public QObject {
    Q_OBJECT
private slots:
    void turn_data()
    {
        QTest::addColumn<skin::Hsl>("colour");
        QTest::addColumn<int>("hue");
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<skin::Rgb>("rgb");
        // Hue is in degrees and saturation and lightness run 0..1000, so red is full saturation at
        // half lightness.
        const skin::Hsl red{0, 1000, 500};
        const skin::Hsl grey{0, 0, 500};
        const skin::Hsl dullRed{0, 250, 500};
        QTest::newRow("red as it is") << red << 0 << 0 << 0 << skin::Rgb{255, 0, 0};
        QTest::newRow("red +120 is green") << red << 120 << 0 << 0 << skin::Rgb{0, 255, 0};
        QTest::newRow("red -120 is blue") << red << -120 << 0 << 0 << skin::Rgb{0, 0, 255};
        QTest::newRow("red -180 is cyan") << red << -180 << 0 << 0 << skin::Rgb{0, 255, 255};
        QTest::newRow("red +360 is red") << red << 360 << 0 << 0 << skin::Rgb{255, 0, 0};
        // 300 + 90 = 390 wraps to hue 30, where green is half of full: 127.5 rounds to 128.
        QTest::newRow("magenta +90 wraps round to orange") << skin::Hsl{300, 1000, 500} << 90 << 0 << 0 << skin::Rgb{255, 128, 0};
        // With saturation 0 the hue has no effect, and the saturation factor only multiplies zero;
        // lightness 500 gives 127.5, rounded to 128.
        QTest::newRow("grey has no hue to turn") << grey << 200 << 10 << 0 << skin::Rgb{128, 128, 128};
        // Saturation 250 at lightness 500 gives a chroma of 0.25, so the channels are 0.625 and
        // 0.375 of 255, which are 159 and 96.
        QTest::newRow("saturation 0 keeps") << dullRed << 0 << 0 << 0 << skin::Rgb{159, 96, 96};
        QTest::newRow("saturation 5 keeps") << dullRed << 0 << 5 << 0 << skin::Rgb{159, 96, 96};
        // saturationFactor(10) is 2^(5/3), about 3.17, so 350 becomes about 1111 and is held at
        // 1000.
        QTest::newRow("saturation 10: 3.2 times, at most full") << skin::Hsl{0, 350, 500} << 0 << 10 << 0 << skin::Rgb{255, 0, 0};
        // saturationFactor(1) is 2^(-4/3), about 0.40, so 250 becomes about 99 and the channels
        // are 0.55 and 0.45 of 255.
        QTest::newRow("saturation 1: 0.4 of it") << dullRed << 0 << 1 << 0 << skin::Rgb{140, 115, 115};
        QTest::newRow("brightness 10 lifts grey") << grey << 0 << 0 << 10 << skin::Rgb{159, 159, 159};
        QTest::newRow("brightness 7 lifts it less") << grey << 0 << 0 << 7 << skin::Rgb{140, 140, 140};
        QTest::newRow("brightness 10 keeps dark text dark") << skin::Hsl{0, 0, 160} << 0 << 0 << 10 << skin::Rgb{58, 58, 58};
        // At brightness 1 the expected lightness is 0.8 of the input in both rows: 500 becomes 400
        // (102) and 1000 becomes 800 (204).
        QTest::newRow("brightness 1 dims grey") << grey << 0 << 0 << 1 << skin::Rgb{102, 102, 102};
        QTest::newRow("brightness 1 dims white") << skin::Hsl{0, 0, 1000} << 0 << 0 << 1 << skin::Rgb{204, 204, 204};
        QTest::newRow("white stays white at 10") << skin::Hsl{0, 0, 1000} << 0 << 0 << 10 << skin::Rgb{255, 255, 255};
        QTest::newRow("black stays black at 1") << skin::Hsl{0, 0, 0} << 0 << 0 << 1 << skin::Rgb{0, 0, 0};
        // Chroma (1 - 0.86) * 0.22 = 0.031 around lightness 0.93 gives 241 and 233; hue 212 puts
        // blue highest.
        QTest::newRow("a soft blue-grey") << skin::Hsl{212, 220, 930} << 0 << 0 << 0 << skin::Rgb{233, 237, 241};
        QTest::newRow("the blue-grey turned half round") << skin::Hsl{212, 220, 930} << 180 << 0 << 0 << skin::Rgb{241, 237, 233};
        // Saturation 250 becomes about 794 and lightness 500 about 625, so blue is 0.923 of 255
        // (235) and the others 0.327 (83).
        QTest::newRow("all three at once") << dullRed << 240 << 10 << 10 << skin::Rgb{83, 83, 235};
    }
    void turn()
    {
        QFETCH(skin::Hsl, colour);
        QFETCH(int, hue);
        QFETCH(int, saturation);
        QFETCH(int, brightness);
        QFETCH(skin::Rgb, rgb);
        QCOMPARE(skin::turn(colour, {hue, saturation, brightness}), rgb);
    }

    // Each saturation step changes the factor by the same ratio; 0 and 5 keep.
    void saturationStepsAreGeometric()
    {
        // Each step multiplies the factor by the cube root of 2, so three steps double it, and
        // factor(5) = 1 fixes the rest of the curve.
        for (int value = 1; value < 10; ++value)
            QCOMPARE(skin::saturationFactor(value + 1) / skin::saturationFactor(value), std::exp2(1.0 / 3));
        QCOMPARE(skin::saturationFactor(5), 1.0);
        QCOMPARE(skin::saturationFactor(0), 1.0);
    }

    // Dark text stays darker than a light field at every brightness.
    void brightnessKeepsTheOrderOfLightness()
    {
        const skin::Hsl text{215, 300, 140};
        const skin::Hsl field{210, 400, 985};
        for (int brightness = 0; brightness <= 10; ++brightness) {
            const skin::Rgb dark = skin::turn(text, {0, 0, brightness});
            const skin::Rgb light = skin::turn(field, {0, 0, brightness});
            // Hue 215 makes blue the strongest channel, so a 100-level gap in blue keeps the text
            // visibly darker at every brightness from 0 to 10.
            QVERIFY2(dark.blue + 100 < light.blue, qPrintable(QString::number(brightness)));
        }
    }
};

QTEST_APPLESS_MAIN(ColourTest)
#include "colour_test.moc"
