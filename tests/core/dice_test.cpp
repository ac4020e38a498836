// The throw of three dice with a fixed generator.
#include "core/dice.h"

#include <QtTest>

Q_DECLARE_METATYPE(dice::Faces)

class DiceTest : public QObject {
    Q_OBJECT
private slots:
    void rollSeedsOnceAndDrawsLeftToRight_data()
    {
        QTest::addColumn<uint>("tick");
        QTest::addColumn<dice::Faces>("faces");
        // The C run time's generator from the tick as seed: 38 % 6 + 1 = 3, ...
        QTest::newRow("tick 0") << 0u << dice::Faces{3, 4, 5};
        QTest::newRow("tick 1, two equal dice") << 1u << dice::Faces{6, 6, 5};
        QTest::newRow("tick 2") << 2u << dice::Faces{4, 3, 1};
        QTest::newRow("tick 1000") << 1000u << dice::Faces{5, 2, 6};
    }
    void rollSeedsOnceAndDrawsLeftToRight()
    {
        QFETCH(uint, tick);
        QFETCH(dice::Faces, faces);
        text::Random random;
        QCOMPARE(dice::roll(random, tick), faces);
    }

    // Two throws within one tick still differ: the seeding counter moves on.
    void rollsInOneTickDiffer()
    {
        text::Random random;
        const dice::Faces first = dice::roll(random, 500);
        QVERIFY(dice::roll(random, 500) != first);
    }
};

QTEST_GUILESS_MAIN(DiceTest)
#include "dice_test.moc"
