// The PK round on fake clocks: a round's end announces its result and writes
// one record line; the crash-safe copy brings a round back after a crash with
// the time it had left, ends one whose time ran out while the program was
// down, and never records a round twice. On the real clock: a round nobody
// watches skips the seconds up to its last 10, and ticks each second once watched.
#include "gui/controls.h"
#include "pk/pkmatch.h"
#include "pk/roundrecord.h"
#include "support/files.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(TallyState)

namespace {

const QDateTime evening(QDate(2026, 12, 13), QTime(20, 0, 0));

struct FakeClocks {
    qint64 monotonicMs = 5'000'000;
    QDateTime wall = evening;

    void pass(qint64 ms)
    {
        monotonicMs += ms;
        wall = wall.addMSecs(ms);
    }
    PkMatch::Clocks clocks()
    {
        return {[this] { return monotonicMs; }, [this] { return wall; }};
    }
};

TallyState tallyOf(const char16_t* lollipopCaption, const char16_t* duckCaption, const char16_t* lollipopTotal,
                 const char16_t* duckTotal)
{
    TallyState state;
    state.lollipopName = gui::bytes(lollipopCaption);
    state.duckName = gui::bytes(duckCaption);
    state.lollipopTotal = gui::bytes(lollipopTotal);
    state.duckTotal = gui::bytes(duckTotal);
    return state;
}

} // namespace

class PkMatchTest : public QObject {
    Q_OBJECT
private slots:
    void roundEnds_data();
    void roundEnds();
    void restoreAfterCrash_data();
    void restoreAfterCrash();
    void damagedCopyIsDropped();
    void unwatchedRoundSkipsSeconds();
};

void PkMatchTest::roundEnds_data()
{
    QTest::addColumn<TallyState>("teams");
    QTest::addColumn<bool>("early");
    QTest::addColumn<QString>("announcement");
    QTest::addColumn<QStringList>("recorded"); // names, totals, winner

    QTest::newRow("lollipop wins at zero, teams unnamed")
        << tallyOf(u" 队 员 ", u" 队 员 ", u"1314", u"521") << false << QStringLiteral("本轮PK结束：棒棒糖队 胜！1314 比 521")
        << QStringList{"棒棒糖队", "小黄鸭队", "1314", "521", "棒棒糖队"};
    QTest::newRow("named duck team wins early")
        << tallyOf(u"  红队  ", u"蓝, \"鸭\"", u"10", u"33") << true << QStringLiteral("本轮PK结束：蓝, \"鸭\" 胜！10 比 33")
        << QStringList{"红队", "蓝, \"鸭\"", "10", "33", "蓝, \"鸭\""};
    QTest::newRow("draw on empty totals")
        << tallyOf(u"", u"", u"", u"") << false << QStringLiteral("本轮PK结束：平局！0 比 0")
        << QStringList{"棒棒糖队", "小黄鸭队", "0", "0", "平局"};
    QTest::newRow("draw on equal reals")
        << tallyOf(u"A", u"B", u"12.0", u"12") << true << QStringLiteral("本轮PK结束：平局！12.0 比 12")
        << QStringList{"A", "B", "12.0", "12", "平局"};
}

void PkMatchTest::roundEnds()
{
    QFETCH(TallyState, teams);
    QFETCH(bool, early);
    QFETCH(QString, announcement);
    QFETCH(QStringList, recorded);
    QTemporaryDir dir;
    const QString stateFile = dir.filePath(QStringLiteral("pkround.state"));
    RoundRecord record(dir.filePath(QStringLiteral("rounds.csv")));
    FakeClocks clocks;
    PkMatch match([&] { return teams; }, record, stateFile, clocks.clocks());
    QSignalSpy ended(&match, &PkMatch::ended);

    QVERIFY(match.setLength(10));
    QVERIFY(match.start());
    QVERIFY(QFile::exists(stateFile));
    clocks.pass(9'999);
    match.tick();
    QCOMPARE(match.view().remainingSeconds, 1);
    QVERIFY(match.view().finalStretch);
    QCOMPARE(ended.count(), 0);
    clocks.pass(early ? 0 : 1);
    if (early)
        QVERIFY(match.end());
    else
        match.tick();

    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toString(), announcement);
    QCOMPARE(match.view().result, announcement);
    QCOMPARE(match.phase(), pk::Phase::Ended);
    QVERIFY(!QFile::exists(stateFile));
    QVERIFY(!match.end());
    match.tick();
    QCOMPARE(ended.count(), 1);

    QCOMPARE(record.lines().size(), 1);
    const RoundLine& line = record.lines().front();
    QCOMPARE(line.start, QStringLiteral("2026-12-13 20:00:00"));
    QCOMPARE(line.end, early ? QStringLiteral("2026-12-13 20:00:09") : QStringLiteral("2026-12-13 20:00:10"));
    QCOMPARE(line.length, QStringLiteral("0:10"));
    QCOMPARE((QStringList{line.lollipopName, line.duckName, line.lollipopTotal, line.duckTotal, line.winner}), recorded);
}

void PkMatchTest::restoreAfterCrash_data()
{
    QTest::addColumn<bool>("pausedFirst");
    QTest::addColumn<qint64>("downMs");
    QTest::addColumn<bool>("alreadyRecorded");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("remainingSeconds");
    QTest::addColumn<int>("recordLines");
    using enum pk::Phase;
    // Each round ran 20 s of 60 before the crash.
    QTest::newRow("running goes on with its time left") << false << qint64(15'000) << false << true << int(Running) << 25 << 0;
    QTest::newRow("paused stays paused however long") << true << qint64(900'000) << false << true << int(Paused) << 40 << 0;
    QTest::newRow("time ran out while down: ends at once") << false << qint64(41'000) << false << true << int(Ended) << 0 << 1;
    QTest::newRow("crash after its line was written: one line") << false << qint64(41'000) << true << true << int(Ended) << 0 << 1;
    QTest::newRow("tally not restored: round dropped") << false << qint64(1'000) << false << false << int(Ready) << 300 << 0;
}

void PkMatchTest::restoreAfterCrash()
{
    QFETCH(bool, pausedFirst);
    QFETCH(qint64, downMs);
    QFETCH(bool, alreadyRecorded);
    QFETCH(bool, keep);
    QTemporaryDir dir;
    const QString stateFile = dir.filePath(QStringLiteral("pkround.state"));
    const QString recordFile = dir.filePath(QStringLiteral("rounds.csv"));
    const TallyState teams = tallyOf(u"红队", u"蓝队", u"7", u"3");
    FakeClocks clocks;
    {
        RoundRecord record(recordFile);
        PkMatch crashed([&] { return teams; }, record, stateFile, clocks.clocks());
        QVERIFY(crashed.setLength(60));
        QVERIFY(crashed.start());
        clocks.pass(20'000);
        if (pausedFirst)
            QVERIFY(crashed.pause());
        if (alreadyRecorded)
            QVERIFY(record.append({QStringLiteral("2026-12-13 20:00:00"), "x", "1:00", "红队", "蓝队", "7", "3", "红队"}));
        // No end: the program died here, leaving its copy.
    }
    QVERIFY(QFile::exists(stateFile));

    // The next run: its monotonic clock starts anywhere, the wall clock went on.
    clocks.monotonicMs = 42;
    clocks.wall = clocks.wall.addMSecs(downMs);
    RoundRecord record(recordFile);
    PkMatch match([&] { return teams; }, record, stateFile, clocks.clocks());
    QSignalSpy ended(&match, &PkMatch::ended);
    QCOMPARE(match.resumeSaved(keep), keep);

    QTEST(int(match.phase()), "phase");
    QTEST(match.view().remainingSeconds, "remainingSeconds");
    QTEST(int(record.lines().size()), "recordLines");
    QCOMPARE(ended.count(), match.phase() == pk::Phase::Ended ? 1 : 0);
    QCOMPARE(QFile::exists(stateFile), match.phase() == pk::Phase::Running || match.phase() == pk::Phase::Paused);
    if (match.phase() == pk::Phase::Ended) {
        QCOMPARE(record.lines().front().start, QStringLiteral("2026-12-13 20:00:00"));
        QCOMPARE(match.view().result, QStringLiteral("本轮PK结束：红队 胜！7 比 3"));
    }
    if (match.phase() == pk::Phase::Running) {
        // It goes on and ends at its zero, recorded once.
        clocks.pass(qint64(match.view().remainingSeconds) * 1000);
        match.tick();
        QCOMPARE(match.phase(), pk::Phase::Ended);
        QCOMPARE(record.lines().size(), 1);
        QCOMPARE(RoundRecord(recordFile).lines().size(), 1);
    }
}

void PkMatchTest::damagedCopyIsDropped()
{
    QTemporaryDir dir;
    const QString stateFile = dir.filePath(QStringLiteral("pkround.state"));
    support::writeFile(stateFile, "VORLIX TALLY\nversion 1\nclosed 0\nfields 6\n7:pkround");
    RoundRecord record(dir.filePath(QStringLiteral("rounds.csv")));
    PkMatch match([] { return TallyState{}; }, record, stateFile);
    QVERIFY(!match.resumeSaved(true));
    QCOMPARE(match.phase(), pk::Phase::Ready);
    QVERIFY(!QFile::exists(stateFile));
}

void PkMatchTest::unwatchedRoundSkipsSeconds()
{
    QTemporaryDir dir;
    RoundRecord record(dir.filePath(QStringLiteral("rounds.csv")));
    PkMatch match([] { return TallyState{}; }, record, dir.filePath(QStringLiteral("pkround.state")));
    QSignalSpy changed(&match, &PkMatch::changed);
    QVERIFY(match.setLength(13));
    QVERIFY(match.start());
    changed.clear();

    QTest::qWait(1500);
    QCOMPARE(changed.count(), 0);

    // Watched: the second shown now at once, then the next.
    int watcher = 0;
    match.setWatched(&watcher, true);
    QCOMPARE(changed.count(), 1);
    const int shown = match.view().remainingSeconds;
    QVERIFY(shown <= 12 && shown > 10);
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 3000);
    QCOMPARE(match.view().remainingSeconds, shown - 1);

    // Unwatched again: the last 10 seconds still begin on time.
    match.setWatched(&watcher, false);
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 3, 3000);
    QCOMPARE(match.view().remainingSeconds, 10);
    QVERIFY(match.view().finalStretch);
}

QTEST_GUILESS_MAIN(PkMatchTest)
#include "pkmatch_test.moc"
