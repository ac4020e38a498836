// The PK round against a fake clock: each row plays a script of the host's
// actions at given milliseconds and checks where the round stands after it.
#include "core/pkround.h"

#include <QtTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// One expected end state of a script row; script_data flattens it into the table's columns.
struct Outcome {
    pk::Phase phase;
    std::int64_t remainingMs;
    QString winner; // "", "lollipop", "duck" or "draw"
    // Only checked when the round has a result, as are early and the totals.
    std::int64_t playedMs;
    bool early;
    bool locked;
};

// Gives an empty name when the round has no result yet, so rows without a winner compare against
// "".
QString winnerName(const std::optional<pk::Result>& result)
{
    if (!result)
        return {};
    switch (result->winner) {
    case pk::Winner::Lollipop:
        return QStringLiteral("lollipop");
    case pk::Winner::Duck:
        return QStringLiteral("duck");
    case pk::Winner::Draw:
        // Draw leaves the switch, so every winner value reaches a return.
        break;
    }
    return QStringLiteral("draw");
}

} // namespace

class PkRoundTest : public QObject {
    Q_OBJECT
private slots:
    void script_data();
    void script();
    void clockIsComputedNotCounted();
    void saveAndRestore_data();
    void saveAndRestore();
    void parseLength_data();
    void parseLength();
    void clockText_data();
    void clockText();
};

void PkRoundTest::script_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("lollipopTotal");
    QTest::addColumn<QString>("duckTotal");
    QTest::addColumn<int>("phase");
    QTest::addColumn<qint64>("remainingMs");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<qint64>("playedMs");
    QTest::addColumn<bool>("early");
    QTest::addColumn<bool>("locked");

    // Steps: "action@ms"; "!" in front expects the round to refuse it; "probe@ms"
    // only moves the clock; "len=s" sets the length, "lock" turns the lock on.
    const auto row = [](const char* name, const char* steps, const char* lollipop, const char* duck,
                        Outcome o) {
        // The phase goes in as an int and the times as qint64 so they match the column types
        // declared above.
        QTest::newRow(name) << QString::fromLatin1(steps) << QString::fromLatin1(lollipop)
                            << QString::fromLatin1(duck) << int(o.phase) << qint64(o.remainingMs) << o.winner
                            << qint64(o.playedMs) << o.early << o.locked;
    };
    using enum pk::Phase;
    // The default length is 300 seconds, so an untouched round shows 300'000 ms.
    row("ready shows the default length", "probe@0", "0", "0", {Ready, 300'000, "", 0, false, false});
    // 61'500 minus the start at 1'000 is 60'500 ms run, and 300'000 - 60'500 = 239'500.
    row("running counts down", "start@1000 probe@61500", "0", "0", {Running, 239'500, "", 0, false, false});
    row("pause holds the time", "start@0 pause@20000 probe@900000", "0", "0",
        {Paused, 280'000, "", 0, false, false});
    // 280'000 left at the pause, then 10'000 ms run after resuming at 100'000, gives 270'000.
    row("resume goes on from the pause", "start@0 pause@20000 resume@100000 probe@110000", "0", "0",
        {Running, 270'000, "", 0, false, false});
    // At 9'999 one millisecond is still left, so the tick is refused; at 10'000 the round ends and
    // 1314 beats 521.
    row("zero ends with the larger total winning", "len=10 start@0 !tick@9999 tick@10000", "1314", "521",
        {Ended, 0, "lollipop", 10'000, false, false});
    // The tick comes 35 seconds late, yet the played time is capped at the 10'000 ms length.
    row("a late tick still ends at the length", "len=10 start@0 tick@45000", "2", "30",
        {Ended, 0, "duck", 10'000, false, false});
    // Ended at 42'000 of 300'000 leaves 258'000; the result is early and 7 beats 5.
    row("end early", "start@0 end@42000", "5", "7", {Ended, 258'000, "duck", 42'000, true, false});
    // Time stopped at the pause, so only 5'000 ms count as played even though the end comes at
    // 50'000.
    row("end early while paused", "start@0 pause@5000 end@50000", "5", "5",
        {Ended, 295'000, "draw", 5'000, true, false});
    // The totals compare as numbers, so "12.0" and "12" tie.
    row("draw on equal totals as reals", "len=10 start@0 tick@10000", "12.0", "12", {Ended, 0, "draw", 10'000, false, false});
    // The lollipop total is handed in as raw bytes; script checks that the result keeps them
    // exactly as given.
    row("totals read as the tally reads them", "start@0 end@1000", "\xa3\xb1\xa3\xb0", "9",
        {Ended, 299'000, "lollipop", 1'000, true, false});
    row("empty totals are a draw", "start@0 end@1", "", "", {Ended, 299'999, "draw", 1, true, false});
    row("lock off leaves adds free after the end", "start@0 end@1000", "1", "0",
        {Ended, 299'000, "lollipop", 1'000, true, false});
    row("lock on holds adds after the end", "lock start@0 end@1000", "1", "0",
        {Ended, 299'000, "lollipop", 1'000, true, true});
    // The new start clears the result and the lock and puts the full 300'000 ms back on the clock.
    row("lock on frees adds at the next start", "lock start@0 end@1000 start@2000", "1", "0",
        {Running, 300'000, "", 0, false, false});
    row("shortest length", "len=10 start@0 probe@2000", "0", "0", {Running, 8'000, "", 0, false, false});
    row("longest length", "len=5999 start@0 probe@0", "0", "0", {Running, 5'999'000, "", 0, false, false});
    row("length below the range refused", "!len=9 probe@0", "0", "0", {Ready, 300'000, "", 0, false, false});
    row("length above the range refused", "!len=6000 probe@0", "0", "0", {Ready, 300'000, "", 0, false, false});
    // Both length changes are refused once the round is under way; the pause at 1'000 leaves
    // 299'000.
    row("length refused while under way", "start@0 !len=60 pause@1000 !len=60 probe@1000", "0", "0",
        {Paused, 299'000, "", 0, false, false});
    // Every refused action leaves the phase unchanged; only the start at 0 and the pause at 10
    // count, leaving 299'990.
    row("actions out of turn refused", "!pause@0 !resume@0 !end@0 start@0 !start@5 !resume@5 pause@10 !pause@11",
        "0", "0", {Paused, 299'990, "", 0, false, false});
    row("tick before zero does not end", "start@0 !tick@299999", "0", "0", {Running, 1, "", 0, false, false});
    row("tick while paused never ends", "len=10 start@0 pause@5000 !tick@900000", "0", "0",
        {Paused, 5'000, "", 0, false, false});
    // The probe reads a time before the start; the row expects the full length rather than more
    // than it.
    row("clock stepping back adds no time", "start@5000 probe@1000", "0", "0", {Running, 300'000, "", 0, false, false});
}

void PkRoundTest::script()
{
    QFETCH(QString, steps);
    QFETCH(QString, lollipopTotal);
    QFETCH(QString, duckTotal);
    // Latin-1 keeps each character as one byte, so the raw-byte row reaches the round unchanged.
    const std::string lollipop = lollipopTotal.toLatin1().toStdString();
    const std::string duck = duckTotal.toLatin1().toStdString();

    pk::Round round;
    // Keeps the time of the last timed step, since lock and len steps carry no time; the final
    // remainingMs check reads at this instant.
    std::int64_t now = 0;
    for (QString step : steps.split(u' ')) {
        const bool refused = step.startsWith(u'!');
        if (refused)
            step.remove(0, 1);
        // Starts true so lock and probe steps count as accepted; marking one of them with "!"
        // would fail the check below.
        bool done = true;
        if (step == u"lock") {
            round.setLockAfterEnd(true);
        } else if (step.startsWith(u"len=")) {
            done = round.setLength(step.mid(4).toInt());
        } else {
            const QString action = step.section(u'@', 0, 0);
            now = step.section(u'@', 1).toLongLong();
            if (action == u"start")
                done = round.start(now);
            else if (action == u"pause")
                done = round.pause(now);
            else if (action == u"resume")
                done = round.resume(now);
            else if (action == u"end")
                done = round.end(now, lollipop, duck).has_value();
            else if (action == u"tick")
                done = round.endIfTimeUp(now, lollipop, duck).has_value();
            else
                QVERIFY2(action == u"probe", qPrintable(step));
        }
        // A step passes only when the round's answer matches the mark: accepted without "!",
        // refused with it.
        QVERIFY2(done != refused, qPrintable(step));
    }

    QTEST(int(round.phase()), "phase");
    QTEST(qint64(round.remainingMs(now)), "remainingMs");
    QTEST(winnerName(round.result()), "winner");
    QTEST(round.addsLocked(), "locked");
    // Results exist only after an end, so played time, the early flag and the stored totals and
    // length are checked just for ended rows.
    if (const auto& result = round.result()) {
        QTEST(qint64(result->playedMs), "playedMs");
        QTEST(result->endedEarly, "early");
        QCOMPARE(result->lollipopTotal, lollipop);
        QCOMPARE(result->duckTotal, duck);
        QCOMPARE(result->lengthSeconds, round.lengthSeconds());
    }
}

// Ticks that come late or not at all never make the clock drift: what is left
// depends only on the time handed in.
void PkRoundTest::clockIsComputedNotCounted()
{
    pk::Round round;
    QVERIFY(round.start(1'000'000));
    QCOMPARE(round.remainingSeconds(1'000'000), 300);
    // Only 1 ms has run, so 299'999 ms remain, and rounding up shows 300.
    QCOMPARE(round.remainingSeconds(1'000'001), 300); // rounded up: 4:59.999 shows 5:00
    QCOMPARE(round.remainingSeconds(1'001'000), 299);
    // At 1'289'999 there are 10'001 ms left; at 1'290'000 exactly 10'000, where the final stretch
    // begins.
    QVERIFY(!round.inFinalStretch(1'289'999));
    QVERIFY(round.inFinalStretch(1'290'000));
    QCOMPARE(round.remainingSeconds(1'299'999), 1);
    QCOMPARE(round.remainingSeconds(1'300'000), 0);
    QVERIFY(round.pause(1'295'000));
    // Paused with 5'000 ms left, the round stays in the final stretch however late the clock
    // reads.
    QVERIFY(round.inFinalStretch(5'000'000));
    QVERIFY(round.end(5'000'000, "1", "2"));
    // Once ended, the round is no longer in the final stretch.
    QVERIFY(!round.inFinalStretch(5'000'000));
}

void PkRoundTest::saveAndRestore_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("lengthSeconds");
    QTest::addColumn<qint64>("remainingMs");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("endsAtOnce");
    using enum pk::Phase;
    QTest::newRow("running with time left") << int(Running) << 300 << qint64(120'000) << true << false;
    QTest::newRow("paused") << int(Paused) << 600 << qint64(1) << true << false;
    QTest::newRow("running, time ran out while down") << int(Running) << 60 << qint64(0) << true << true;
    QTest::newRow("ready is not a round under way") << int(Ready) << 300 << qint64(300'000) << false << false;
    QTest::newRow("ended is not a round under way") << int(Ended) << 300 << qint64(0) << false << false;
    QTest::newRow("length out of range") << int(Running) << 5 << qint64(1000) << false << false;
    QTest::newRow("more left than the length") << int(Running) << 60 << qint64(60'001) << false << false;
}

void PkRoundTest::saveAndRestore()
{
    QFETCH(int, phase);
    QFETCH(int, lengthSeconds);
    QFETCH(qint64, remainingMs);
    QFETCH(bool, accepted);
    QFETCH(bool, endsAtOnce);
    // The phase column is an int, so it is cast back to the enum to build the saved record.
    const pk::Round::Saved saved{pk::Phase(phase), lengthSeconds, remainingMs};

    pk::Round round;
    round.setLockAfterEnd(true);
    QCOMPARE(round.restore(saved, 7'000'000), accepted);
    if (!accepted) {
        // A refused restore leaves the round as a new one: ready, at the default length.
        QCOMPARE(round.phase(), pk::Phase::Ready);
        QCOMPARE(round.lengthSeconds(), pk::defaultLengthSeconds);
        return;
    }
    // Saving at the very instant of the restore must give back the same record, so no time is
    // gained or lost across the round trip.
    QCOMPARE(round.save(7'000'000), saved);
    // Only the running row with 0 ms left should end on the first tick after a restore.
    QCOMPARE(round.endIfTimeUp(7'000'000, "3", "4").has_value(), endsAtOnce);
    // A paused round's clock does not move, so only running rounds are checked to reach zero
    // exactly remainingMs after the restore.
    if (!endsAtOnce && round.phase() == pk::Phase::Running)
        QCOMPARE(round.remainingMs(7'000'000 + remainingMs), 0);
}

void PkRoundTest::parseLength_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::optional<int>>("seconds");
    QTest::newRow("m:ss") << "5:00" << std::optional<int>(300);
    QTest::newRow("mm:ss") << "10:30" << std::optional<int>(630);
    QTest::newRow("whole minutes") << "3" << std::optional<int>(180);
    QTest::newRow("spaces around") << "  0:45 " << std::optional<int>(45);
    QTest::newRow("shortest") << "0:10" << std::optional<int>(10);
    QTest::newRow("longest") << "99:59" << std::optional<int>(5999);
    // 9 seconds is below the 10-second shortest length.
    QTest::newRow("below the shortest") << "0:09" << std::optional<int>();
    QTest::newRow("zero minutes") << "0" << std::optional<int>();
    // Minutes take at most two digits, which is why 99:59 is the longest.
    QTest::newRow("three-digit minutes") << "100" << std::optional<int>();
    QTest::newRow("seconds of 60") << "1:60" << std::optional<int>();
    // Seconds must be written with two digits.
    QTest::newRow("one-digit seconds") << "1:5" << std::optional<int>();
    QTest::newRow("no minutes") << ":30" << std::optional<int>();
    QTest::newRow("empty") << "" << std::optional<int>();
    QTest::newRow("blank") << "   " << std::optional<int>();
    QTest::newRow("sign") << "-5" << std::optional<int>();
    QTest::newRow("two colons") << "1:00:00" << std::optional<int>();
    QTest::newRow("letters") << "5m" << std::optional<int>();
    QTest::newRow("space inside") << "5 :00" << std::optional<int>();
}

void PkRoundTest::parseLength()
{
    QFETCH(QString, typed);
    // A refused text gives an empty optional, which compares equal to the empty value in the
    // column.
    QTEST(pk::parseLength(typed.toStdString()), "seconds");
}

void PkRoundTest::clockText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "0:00";
    QTest::newRow("under ten seconds") << 9 << "0:09";
    QTest::newRow("default") << 300 << "5:00";
    QTest::newRow("longest") << 5999 << "99:59";
    // Negative seconds are shown as zero rather than with a sign.
    QTest::newRow("negative shows zero") << -3 << "0:00";
}

void PkRoundTest::clockText()
{
    QFETCH(int, seconds);
    QTEST(QString::fromStdString(pk::clockText(seconds)), "text");
}

QTEST_GUILESS_MAIN(PkRoundTest)
#include "pkround_test.moc"
