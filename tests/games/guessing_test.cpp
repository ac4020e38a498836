// The guessing game's rules on plain values: the verdict within 1e-7, the
// ranges and captions of the levels, counting against the limit, the limit's
// save rule. Expected texts are written in UTF-8 and encoded to the program's
// GB18030 bytes here, so the byte escapes in the game are checked, not copied.
#include "core/guessing.h"

#include <QStringEncoder>
#include <QtTest>

#include <algorithm>

using guessing::Verdict;

Q_DECLARE_METATYPE(guessing::Level)
Q_DECLARE_METATYPE(guessing::Verdict)

namespace {

std::string gb(const QString& text)
{
    QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::string str(const QByteArray& bytes) { return std::string(bytes.constData(), std::size_t(bytes.size())); }

// A game whose hidden number is n: a custom range of n to n.
guessing::Game gameWith(int hidden, const QByteArray& limit)
{
    guessing::Game game;
    text::Random random;
    const std::string bound = std::to_string(hidden);
    game.start(guessing::Level::custom, bound, bound, str(limit), random);
    return game;
}

} // namespace

class GuessingTest : public QObject {
    Q_OBJECT
private slots:
    void judge_data()
    {
        QTest::addColumn<QByteArray>("guess");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("equal") << QByteArray("5") << 5 << Verdict::correct;
        QTest::newRow("0.5e-7 above is equal") << QByteArray("5.00000005") << 5 << Verdict::correct;
        QTest::newRow("0.5e-7 below is equal") << QByteArray("4.99999995") << 5 << Verdict::correct;
        QTest::newRow("2e-7 above is too big") << QByteArray("5.0000002") << 5 << Verdict::tooBig;
        QTest::newRow("2e-7 below is too small") << QByteArray("4.9999998") << 5 << Verdict::tooSmall;
        QTest::newRow("letters are 0: too small for 1") << QByteArray("abc") << 1 << Verdict::tooSmall;
        QTest::newRow("letters are 0: right for 0") << QByteArray("abc") << 0 << Verdict::correct;
        QTest::newRow("empty is 0") << QByteArray() << 1 << Verdict::tooSmall;
        QTest::newRow("full-width digits") << QByteArray("\xA3\xB1\xA3\xB2") << 12 << Verdict::correct;
        QTest::newRow("number before letters") << QByteArray(" 12abc") << 12 << Verdict::correct;
        QTest::newRow("1e400 overflows to too big") << QByteArray("1e400") << 300 << Verdict::tooBig;
        QTest::newRow("-1e400 overflows to too small") << QByteArray("-1e400") << 0 << Verdict::tooSmall;
        QTest::newRow("inf is no number") << QByteArray("inf") << 0 << Verdict::correct;
        QTest::newRow("megabyte of digits") << QByteArray(1 << 20, '9') << 300 << Verdict::tooBig;
    }
    void judge()
    {
        QFETCH(QByteArray, guess);
        QFETCH(int, hidden);
        QFETCH(Verdict, verdict);
        QCOMPARE(guessing::judge(str(guess), hidden), verdict);
    }

    // Rows carry the text as typed, newest judged last here.
    void rowsCarryTheTypedText()
    {
        guessing::Game game = gameWith(7, "0");
        const guessing::Answer nine = game.guess("9");
        QCOMPARE(nine.verdict, Verdict::tooBig);
        QCOMPARE(nine.row, gb(QStringLiteral("9 这个数字大了")));
        const guessing::Answer three = game.guess("3");
        QCOMPARE(three.row, gb(QStringLiteral("3 这个数字小了")));
        QCOMPARE(game.guess("").row, gb(QStringLiteral(" 这个数字小了")));
        QCOMPARE(game.guess("\xA3\xB9").row, "\xA3\xB9" + gb(QStringLiteral(" 这个数字大了"))); // full-width 9
        const std::string paste(1 << 20, 'x');
        QCOMPARE(game.guess(paste).row, paste + gb(QStringLiteral(" 这个数字小了")));
        const guessing::Answer right = game.guess("7.00000001");
        QCOMPARE(right.verdict, Verdict::correct);
        QVERIFY(right.row.empty());
        QCOMPARE(game.wrongGuesses(), 5);
    }

    void levels_data()
    {
        QTest::addColumn<guessing::Level>("level");
        QTest::addColumn<QByteArray>("lowest");
        QTest::addColumn<QByteArray>("highest");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("caption");
        using guessing::Level;
        QTest::newRow("junior") << Level::junior << QByteArray("50") << QByteArray("60") << 1 << 10 << "游戏级别：初级";
        QTest::newRow("middle") << Level::middle << QByteArray() << QByteArray() << 1 << 100 << "游戏级别：中级";
        QTest::newRow("high") << Level::high << QByteArray() << QByteArray() << 1 << 300 << "游戏级别：高级";
        QTest::newRow("custom reversed: drawn from 5-50, named as typed")
            << Level::custom << QByteArray("50") << QByteArray("5") << 5 << 50 << "游戏级别：自定义（最低值：50  最高值：5）";
        QTest::newRow("custom negative lowest counts as 0")
            << Level::custom << QByteArray("-5") << QByteArray("3") << 0 << 3 << "游戏级别：自定义（最低值：-5  最高值：3）";
        QTest::newRow("custom both empty is 0")
            << Level::custom << QByteArray() << QByteArray() << 0 << 0 << "游戏级别：自定义（最低值：  最高值：）";
        QTest::newRow("custom fractions are cut toward zero")
            << Level::custom << QByteArray("7.9") << QByteArray("9.9") << 7 << 9 << "游戏级别：自定义（最低值：7.9  最高值：9.9）";
        QTest::newRow("custom text kept as typed")
            << Level::custom << QByteArray(" 1x") << QByteArray("\xA3\xB3") << 1 << 3 << "游戏级别：自定义（最低值： 1x  最高值：３）";
        QTest::newRow("custom beyond 64 bits is 0")
            << Level::custom << QByteArray("1e300") << QByteArray("-1e300") << 0 << 0 << "游戏级别：自定义（最低值：1e300  最高值：-1e300）";
        // The generator gives at most 32767 above the lowest bound.
        QTest::newRow("custom huge span reaches 32767 above the lowest")
            << Level::custom << QByteArray("2147483647") << QByteArray("1000") << 1000 << 1000 + 32767
            << "游戏级别：自定义（最低值：2147483647  最高值：1000）";
    }
    void levels()
    {
        QFETCH(guessing::Level, level);
        QFETCH(QByteArray, lowest);
        QFETCH(QByteArray, highest);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, caption);
        // Many seeds: every draw lies in the range, and small ranges are drawn end to end.
        int seen_min = INT_MAX;
        int seen_max = INT_MIN;
        for (std::uint32_t tick = 0; tick < 20000; tick += 7) {
            text::Random random;
            random.seed(tick);
            guessing::Game game;
            game.start(level, str(lowest), str(highest), "", random);
            QCOMPARE(game.caption(), gb(caption));
            seen_min = std::min(seen_min, game.hidden());
            seen_max = std::max(seen_max, game.hidden());
        }
        if (max - min < 1000) {
            QCOMPARE(seen_min, min);
            QCOMPARE(seen_max, max);
        } else {
            QVERIFY2(seen_min >= min && seen_min < min + 1000, qPrintable(QString::number(seen_min)));
            QVERIFY2(seen_max <= max && seen_max > max - 1000, qPrintable(QString::number(seen_max)));
        }
    }

    // The generator seeded with 0 gives r = 38 first: each level maps it into its own range.
    void drawFromAFixedGenerator_data()
    {
        QTest::addColumn<guessing::Level>("level");
        QTest::addColumn<QByteArray>("lowest");
        QTest::addColumn<QByteArray>("highest");
        QTest::addColumn<int>("hidden");
        using guessing::Level;
        QTest::newRow("junior 1 + 38 % 10") << Level::junior << QByteArray() << QByteArray() << 9;
        QTest::newRow("middle 1 + 38 % 100") << Level::middle << QByteArray() << QByteArray() << 39;
        QTest::newRow("high 1 + 38 % 300") << Level::high << QByteArray() << QByteArray() << 39;
        QTest::newRow("custom 50/5: 5 + 38 % 46") << Level::custom << QByteArray("50") << QByteArray("5") << 43;
        QTest::newRow("custom 20/30: 20 + 38 % 11") << Level::custom << QByteArray("20") << QByteArray("30") << 25;
    }
    void drawFromAFixedGenerator()
    {
        QFETCH(guessing::Level, level);
        QFETCH(QByteArray, lowest);
        QFETCH(QByteArray, highest);
        QFETCH(int, hidden);
        text::Random random;
        random.seed(0);
        guessing::Game game;
        game.start(level, str(lowest), str(highest), "", random);
        QCOMPARE(game.hidden(), hidden);
    }

    void limit_data()
    {
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QByteArrayList>("guesses"); // hidden number 5
        QTest::addColumn<int>("endsAt");             // 1-based guess that reaches the limit, 0 for none
        QTest::newRow("limit 3 reached by too big") << QByteArray("3") << QByteArrayList{"1", "9", "9", "1"} << 3;
        QTest::newRow("limit 3 reached by too small") << QByteArray("3") << QByteArrayList{"9", "1", "1", "9"} << 3;
        QTest::newRow("limit 1: the first wrong guess") << QByteArray("1") << QByteArrayList{"abc", "1"} << 1;
        QTest::newRow("a right guess does not count") << QByteArray("2") << QByteArrayList{"9", "5", "1"} << 3;
        QTest::newRow("limit -3 is never reached") << QByteArray("-3") << QByteArrayList{"1", "1", "1", "1", "1"} << 0;
        QTest::newRow("limit 0 is never reached") << QByteArray("0") << QByteArrayList{"1", "1", "1"} << 0;
        QTest::newRow("no saved limit") << QByteArray() << QByteArrayList{"1", "1", "1"} << 0;
        QTest::newRow("garbage limit") << QByteArray("\xFF\x00zz", 4) << QByteArrayList{"1", "1", "1"} << 0;
        QTest::newRow("limit 2.9 is 2") << QByteArray("2.9") << QByteArrayList{"1", "9", "1"} << 2;
        QTest::newRow("limit as typed with blanks") << QByteArray(" 2 ") << QByteArrayList{"1", "9"} << 2;
        QTest::newRow("limit 1e400 is 0") << QByteArray("1e400") << QByteArrayList{"1", "1"} << 0;
    }
    void limit()
    {
        QFETCH(QByteArray, saved);
        QFETCH(QByteArrayList, guesses);
        QFETCH(int, endsAt);
        guessing::Game game = gameWith(5, saved);
        int reached = 0;
        for (int i = 0; i < guesses.size(); ++i) {
            if (game.guess(str(guesses[i])).limitReached) {
                QVERIFY2(reached == 0, "the limit is reached once");
                reached = i + 1;
            }
        }
        QCOMPARE(reached, endsAt);
    }

    void replayKeepsTheNumberAndCountsAnew()
    {
        text::Random random;
        random.seed(1234);
        guessing::Game game;
        game.start(guessing::Level::high, "", "", "3", random);
        const int hidden = game.hidden();
        const std::string caption = game.caption();
        const std::string wrong = std::to_string(hidden + 1);
        QVERIFY(!game.guess(wrong).limitReached);
        QVERIFY(!game.guess(wrong).limitReached);
        game.replay();
        QCOMPARE(game.wrongGuesses(), 0);
        QVERIFY(!game.guess(wrong).limitReached);
        QVERIFY(!game.guess(wrong).limitReached);
        QVERIFY(game.guess(wrong).limitReached);
        QCOMPARE(game.hidden(), hidden);
        QCOMPARE(game.limit(), 3);
        QCOMPARE(game.caption(), caption);
    }

    void startCountsAnew()
    {
        guessing::Game game = gameWith(5, "2");
        game.guess("1");
        text::Random random;
        game.start(guessing::Level::custom, "5", "5", "2", random);
        QVERIFY(!game.guess("1").limitReached);
        QVERIFY(game.guess("1").limitReached);
    }

    void revealShowsTheNumberThenZero()
    {
        guessing::Game game = gameWith(42, "");
        QCOMPARE(game.reveal(), std::string("42"));
        QCOMPARE(game.hidden(), 0);
        QCOMPARE(game.guess("abc").verdict, Verdict::correct);
        QCOMPARE(game.reveal(), std::string("0"));
    }

    void savingTheLimit_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("100 is saved") << QByteArray("100") << false;
        QTest::newRow("101 is refused") << QByteArray("101") << true;
        QTest::newRow("-3 is saved") << QByteArray("-3") << false;
        QTest::newRow("empty is saved") << QByteArray() << false;
        QTest::newRow("within 1e-7 of 100 is saved") << QByteArray("100.00000005") << false;
        QTest::newRow("2e-7 above 100 is refused") << QByteArray("100.0000002") << true;
        QTest::newRow("full-width 101 is refused") << QByteArray("\xA3\xB1\xA3\xB0\xA3\xB1") << true;
        QTest::newRow("letters are 0 and saved") << QByteArray("abc") << false;
        QTest::newRow("1e400 is refused") << QByteArray("1e400") << true;
    }
    void savingTheLimit()
    {
        QFETCH(QByteArray, typed);
        QFETCH(bool, refused);
        QCOMPARE(guessing::refusesLimit(str(typed)), refused);
    }
};

QTEST_GUILESS_MAIN(GuessingTest)
#include "guessing_test.moc"
