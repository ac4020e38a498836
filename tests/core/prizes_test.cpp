// The prize table and the draw.
#include "core/prizes.h"

#include <QtTest>

#include <set>

namespace {

// Wraps the table's UTF-16 text as a QString so it can be compared with the expected rows.
QString qs(std::u16string_view text) { return QStringView(text).toString(); }

// One table entry and every number that must lead to it; a null bannerText means the banner shows
// the window text.
struct Row {
    const char* name;
    QList<int> numbers;
    const char* windowText;
    const char* bannerText; // nullptr: the window text
    // True only for the entry whose draw is not a win.
    bool noWin = false;
};

// The table as the host reads it.
const QList<Row> expected{
    {"vinegar", {1, 3, 47}, "主播喝醋一杯", nullptr},
    {"again 199", {2, 5, 45}, "再来一组199", nullptr},
    {"song", {4, 7}, "主播唱歌一首", nullptr},
    {"reward 10", {6, 46}, "奖励10QB", nullptr},
    {"dare", {8, 11}, "主播大冒险一次", nullptr},
    {"squats", {9}, "主播深蹲30个", nullptr},
    {"truth", {10, 13}, "主播真心话一次", nullptr},
    {"no win", {12, 14, 15, 48, 50}, "很遗憾，您未中奖！", nullptr, true},
    {"declaration", {16}, "主播深情表白一次", nullptr},
    {"reward 5", {17}, "奖励5QB", nullptr},
    {"again 33", {18, 43}, "再来一组33", nullptr},
    {"again 66", {19, 44}, "再来一组66", nullptr},
    {"again 521", {20}, "恭喜您，再来一组521", nullptr},
    {"to a visitor", {21}, "主播向游客表白一次", nullptr},
    {"phone", {22}, "电话传情一次", nullptr},
    {"face writing", {23, 26}, "主播脸上写字", nullptr},
    {"tissue song", {24}, "主播纸巾插鼻孔唱歌", nullptr},
    {"water, five in 52", {25, 29, 34, 35, 49}, "主播喝水一杯", nullptr},
    {"raw egg", {27, 31, 51}, "主播吃生鸡蛋一个", nullptr},
    {"garlic", {28, 41}, "主播吃大蒜、生姜、葱头、其中一项", nullptr},
    {"tease the drawer", {30, 32}, "主播埋汰抽奖人三分钟", nullptr},
    {"tease oneself", {33}, "主播埋汰自己三分钟", nullptr},
    {"wiggle", {36}, "扭屁股十下", nullptr},
    {"embarrassing", {37}, "说出小时候做过最丢脸的事", nullptr},
    {"back writing", {39}, "屁股写字", nullptr},
    {"feet", {40}, "给榜上所有人洗脚", nullptr},
    {"52: the only Real Madrid entry, a win", {52}, "恭喜您，皇马一枚/7天", nullptr},
    {"38: spaced in the window, comma in the banner", {38}, "男/拿出内裤深吸一口气    女/胸罩带头上          ",
     "男/拿出内裤深吸一口气，女/胸罩带头上"},
    {"42: spaced in the window, comma in the banner", {42}, "      男/俯卧撑30个      女/抖胸十下",
     "男/俯卧撑30个，女/抖胸十下"},
};

} // namespace

class PrizesTest : public QObject {
    Q_OBJECT
private slots:
    void everyNumberHasItsEntry_data();
    void everyNumberHasItsEntry();
    void theExpectedRowsNameEachNumberOnce();
    void drawWithAFixedGenerator_data();
    void drawWithAFixedGenerator();
};

void PrizesTest::everyNumberHasItsEntry_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("windowText");
    QTest::addColumn<QString>("bannerText");
    QTest::addColumn<bool>("noWin");
    // The null banner is replaced by the window text here, so the test itself compares plain
    // strings.
    for (const Row& row : expected)
        QTest::newRow(row.name) << row.numbers << QString::fromUtf8(row.windowText)
                                << QString::fromUtf8(row.bannerText ? row.bannerText : row.windowText) << row.noWin;
}

void PrizesTest::everyNumberHasItsEntry()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QString, windowText);
    QFETCH(QString, bannerText);
    QFETCH(bool, noWin);
    // Each number of the row is checked on its own, and the message names the number that failed.
    for (int n : numbers) {
        const prizes::Prize& p = prizes::prize(n);
        QVERIFY2(qs(p.windowText) == windowText, qPrintable(QString("window text of %1").arg(n)));
        QVERIFY2(qs(p.bannerText) == bannerText, qPrintable(QString("banner text of %1").arg(n)));
        QVERIFY2(p.noWin == noWin, qPrintable(QString("no-win flag of %1").arg(n)));
    }
}

// Only then do the rows above check the whole table.
void PrizesTest::theExpectedRowsNameEachNumberOnce()
{
    // A multiset keeps duplicates, so a number listed in two rows is counted twice and is caught
    // by either check below.
    std::multiset<int> named;
    for (const Row& row : expected)
        named.insert(row.numbers.begin(), row.numbers.end());
    // The row list must name as many numbers as the table holds, and each of 1 to count exactly
    // once.
    QCOMPARE(int(named.size()), prizes::count);
    for (int n = 1; n <= prizes::count; ++n)
        QVERIFY2(named.count(n) == 1, qPrintable(QString::number(n)));
}

// Ticks found for each wanted number; the first seeding of a generator uses
// the tick itself as the seed.
void PrizesTest::drawWithAFixedGenerator_data()
{
    // With a fixed tick the generator's sequence is fixed, so each tick always draws the same
    // number.
    QTest::addColumn<uint>("tick");
    QTest::addColumn<int>("number");
    QTest::newRow("38") << 111u << 38;
    QTest::newRow("42") << 1u << 42;
    QTest::newRow("no win, 12") << 119u << 12;
    QTest::newRow("52") << 4u << 52;
    QTest::newRow("1") << 36u << 1;
}

void PrizesTest::drawWithAFixedGenerator()
{
    QFETCH(uint, tick);
    QFETCH(int, number);
    // A new generator per row, so the draw starts from its first seeding with the row's tick.
    text::Random random;
    QCOMPARE(prizes::draw(random, tick), number);
}

QTEST_GUILESS_MAIN(PrizesTest)
#include "prizes_test.moc"
