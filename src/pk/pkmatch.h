#pragma once
// The PK round as the program runs it: the round's rules (core/pkround.h)
// on the system's monotonic clock, a tick while it runs, the record line and
// the crash-safe copy at each step, and changed() for every window and page
// that shows it. Made when the host first opens the PK window (or a saved
// round comes back), so the start-up never pays for it.
#include "core/pkround.h"
#include "core/tallystate.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <set>

class RoundRecord;

class PkMatch : public QObject {
    Q_OBJECT
public:
    struct Clocks {
        // Milliseconds that only ever go forward (by default the system's monotonic clock).
        std::function<qint64()> monotonicMs;
        // The wall clock, for the record and for a round left running by a crash.
        std::function<QDateTime()> wall;
    };

    // What the PK window, the overlay and the control API show.
    struct View {
        pk::Phase phase = pk::Phase::Ready;
        int lengthSeconds = pk::defaultLengthSeconds;
        int remainingSeconds = pk::defaultLengthSeconds;
        bool finalStretch = false;
        // From the end of a round to the next start: e.g.
        // "本轮PK结束：棒棒糖队 胜！1314 比 521"; empty otherwise.
        QString result;
        bool addsLocked = false;
    };

    // readTally gives the team names and totals when a round ends; record
    // keeps the ended rounds and outlives this object; stateFile is the
    // crash-safe copy of a round under way.
    PkMatch(std::function<TallyState()> readTally, RoundRecord& record, QString stateFile = defaultStateFile(),
            Clocks clocks = {});
    ~PkMatch() override;

    View view() const;
    pk::Phase phase() const { return round_.phase(); }

    // Refused (false) while a round is under way or out of 0:10..99:59.
    bool setLength(int seconds);
    bool start();
    bool pause();
    bool resume();
    // Ends the round under way now; false when none is.
    bool end();
    // Start when ready or ended, pause when running, resume when paused.
    void startOrPause();

    void setLockAfterEnd(bool on);
    bool lockAfterEnd() const { return round_.lockAfterEnd(); }
    bool addsLocked() const { return round_.addsLocked(); }

    // The crash-safe copy's round: with keep (the tally the crash left was
    // restored), it goes on with the time it had left, or ends at once when
    // that ran out while the program was down; without, it is dropped. Its
    // record line is written once, even if the crash came after writing it.
    // False when there was none (or it was damaged).
    bool resumeSaved(bool keep);

    // The announcement of a result, for the banner.
    static QString announcement(const pk::Result& result, const TallyState& teams);
    // A team's name as the member list's caption shows it; the team's own
    // name while the caption is still the empty " 队 员 ".
    static QString lollipopName(const TallyState& teams);
    static QString duckName(const TallyState& teams);

    // Runs on the match's own timer when the shown second is due to change:
    // ends the round at zero and announces the new second.
    void tick();

    // Whether who shows the time left. While nobody does, a running round
    // wakes only for what happens without a look at the clock (the last
    // 10 seconds, the end), not once a second.
    void setWatched(const void* who, bool watching);

    static QString defaultStateFile();
    // Whether the last record write failed (reported once by whoever shows it).
    bool recordFailed() const { return recordFailed_; }

signals:
    // Phase, length, the shown second, the lock or the result changed.
    void changed();
    // A round ended, with its announcement.
    void ended(const QString& announcement);

private:
    void afterStep();
    void finish(const pk::Result& result);
    void saveState();
    qint64 now() const { return clocks_.monotonicMs(); }

    std::function<TallyState()> readTally_;
    RoundRecord& record_;
    QString stateFile_;
    Clocks clocks_;
    pk::Round round_;
    QTimer ticker_;
    int shownSeconds_ = -1;
    std::set<const void*> watchers_;
    // Wall times of the round under way: its start, and its state written last.
    QDateTime startedAt_;
    // The restored round's line may already be in the record.
    bool restored_ = false;
    QString result_;
    bool recordFailed_ = false;
};
