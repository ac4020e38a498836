/*
 * Runs a PK round on top of pk::Round. Each step (start, pause, resume, end) asks the round with
 * the monotonic time. On success, afterStep writes the crash-safe state file and calls tick. tick
 * re-arms the single-shot ticker_, emits changed() when the shown second moves, and ends the round
 * once time is up. finish builds the announcement, appends the record line and deletes the state
 * file. resumeSaved reads that file, deletes it and, with keep, rebuilds the round with the time
 * it had left.
 */
#include "pk/pkmatch.h"

#include "core/tallyfile.h"
#include "gui/controls.h"
#include "gui/savefile.h"
#include "pk/roundrecord.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The first field of the crash-safe copy, so another file is never taken for it.
constexpr char stateTag[] = "pkround";
// Used for both the start and the end time in the record line.
constexpr char timeFormat[] = "yyyy-MM-dd HH:mm:ss";

// The member lists' caption before the host names the teams.
const QString unnamedCaption = QStringLiteral("队 员");

QString teamName(const std::string& caption, const QString& standing)
{
    const QString name = gui::decode(caption).trimmed();
    // The caption gives the name unless it is blank or still the placeholder; in those cases the
    // name passed in is used.
    return name.isEmpty() || name == unnamedCaption ? standing : name;
}

QString shownTotal(const std::string& total)
{
    const QString shown = gui::decode(total).trimmed();
    // A blank total is shown as "0" in both the announcement and the record.
    return shown.isEmpty() ? QStringLiteral("0") : shown;
}

PkMatch::Clocks withDefaults(PkMatch::Clocks clocks)
{
    if (!clocks.monotonicMs) {
        // The timer starts once, when the default is installed, and is captured by copy; each call
        // then returns the milliseconds since the match was built.
        clocks.monotonicMs = [started = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }()] { return started.elapsed(); };
    }
    if (!clocks.wall)
        clocks.wall = [] { return QDateTime::currentDateTime(); };
    return clocks;
}

} // namespace

PkMatch::PkMatch(std::function<TallyState()> readTally, RoundRecord& record, QString stateFile, Clocks clocks)
    : readTally_(std::move(readTally))
    , record_(record)
    , stateFile_(std::move(stateFile))
    , clocks_(withDefaults(std::move(clocks)))
{
    // Single-shot, because tick re-arms it with a fresh wait each time; PreciseTimer keeps the
    // wake-up close to the second boundary.
    ticker_.setSingleShot(true);
    ticker_.setTimerType(Qt::PreciseTimer);
    connect(&ticker_, &QTimer::timeout, this, [this] { tick(); });
}

PkMatch::~PkMatch() = default;

QString PkMatch::defaultStateFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("pkround.state");
}

QString PkMatch::lollipopName(const TallyState& teams)
{
    return teamName(teams.lollipopName, QStringLiteral("棒棒糖队"));
}

QString PkMatch::duckName(const TallyState& teams)
{
    return teamName(teams.duckName, QStringLiteral("小黄鸭队"));
}

QString PkMatch::announcement(const pk::Result& result, const TallyState& teams)
{
    const QString score = QStringLiteral("%1 比 %2").arg(shownTotal(result.lollipopTotal), shownTotal(result.duckTotal));
    switch (result.winner) {
    case pk::Winner::Lollipop:
        return QStringLiteral("本轮PK结束：%1 胜！%2").arg(lollipopName(teams), score);
    case pk::Winner::Duck:
        return QStringLiteral("本轮PK结束：%1 胜！%2").arg(duckName(teams), score);
    case pk::Winner::Draw:
        break;
    }
    return QStringLiteral("本轮PK结束：平局！%1").arg(score);
}

PkMatch::View PkMatch::view() const
{
    // One reading of the clock feeds both the remaining seconds and the final stretch, so the two
    // always agree.
    const qint64 at = now();
    return {round_.phase(), round_.lengthSeconds(), round_.remainingSeconds(at), round_.inFinalStretch(at), result_,
            round_.addsLocked()};
}

bool PkMatch::setLength(int seconds)
{
    if (!round_.setLength(seconds))
        return false;
    emit changed();
    return true;
}

bool PkMatch::start()
{
    if (!round_.start(now()))
        return false;
    // The start's wall time is kept for the record line. restored_ is cleared because a freshly
    // started round cannot already be in the record.
    startedAt_ = clocks_.wall();
    restored_ = false;
    result_.clear();
    afterStep();
    return true;
}

bool PkMatch::pause()
{
    if (!round_.pause(now()))
        return false;
    afterStep();
    return true;
}

bool PkMatch::resume()
{
    if (!round_.resume(now()))
        return false;
    afterStep();
    return true;
}

bool PkMatch::end()
{
    const TallyState tally = readTally_();
    // The totals are read at the moment of ending, so the result reflects the tally as it stands
    // then.
    const auto result = round_.end(now(), tally.lollipopTotal, tally.duckTotal);
    if (!result)
        return false;
    finish(*result);
    return true;
}

void PkMatch::startOrPause()
{
    switch (round_.phase()) {
    case pk::Phase::Ready:
    case pk::Phase::Ended:
        start();
        return;
    case pk::Phase::Running:
        pause();
        return;
    case pk::Phase::Paused:
        resume();
        return;
    }
}

void PkMatch::setLockAfterEnd(bool on)
{
    // changed() is emitted only when the effective lock actually changes, not on every toggle.
    const bool was = round_.addsLocked();
    round_.setLockAfterEnd(on);
    if (round_.addsLocked() != was)
        emit changed();
}

void PkMatch::afterStep()
{
    saveState();
    // A shownSeconds_ of -1 makes the tick that follows emit changed() even if the second is
    // unchanged, so a phase change reaches every view.
    shownSeconds_ = -1;
    tick();
}

// Runs when the shown second is due to change: ends the round at zero,
// announces the new second, and waits for the next one.
void PkMatch::tick()
{
    ticker_.stop();
    const qint64 at = now();
    if (round_.phase() == pk::Phase::Running) {
        const TallyState tally = readTally_();
        if (const auto result = round_.endIfTimeUp(at, tally.lollipopTotal, tally.duckTotal)) {
            finish(*result);
            return;
        }
        // Until the shown second drops, and a millisecond past it; unwatched,
        // until the last 10 seconds begin.
        const qint64 left = round_.remainingMs(at);
        const qint64 untilFinalStretch = left - pk::finalStretchMs;
        // Example, watched: with 65,400 ms left the wait is 64,399 % 1000 + 1 = 400 ms; with
        // exactly 65,000 ms left it is 1000, never 0. The wait at most is 99:59 in ms, so the int
        // cast holds it.
        ticker_.start(int(watchers_.empty() && untilFinalStretch > 0 ? untilFinalStretch : (left - 1) % 1000 + 1));
    }
    const int seconds = round_.remainingSeconds(at);
    // Outside Running the ticker stays stopped, and only this comparison runs.
    if (seconds != shownSeconds_) {
        shownSeconds_ = seconds;
        emit changed();
    }
}

void PkMatch::setWatched(const void* who, bool watching)
{
    const bool wasWatched = !watchers_.empty();
    // The set holds each watcher once, so repeated show events from one window count only once.
    if (watching)
        watchers_.insert(who);
    else
        watchers_.erase(who);
    // Back to a tick a second, from the second shown now.
    if (!wasWatched && !watchers_.empty() && round_.phase() == pk::Phase::Running)
        tick();
}

void PkMatch::finish(const pk::Result& result)
{
    // Stopping the ticker first leaves no tick pending once the round has ended.
    ticker_.stop();
    const TallyState teams = readTally_();
    result_ = announcement(result, teams);
    const QDateTime endedAt = clocks_.wall();
    const QString lollipop = lollipopName(teams);
    const QString duck = duckName(teams);
    const QString winner = result.winner == pk::Winner::Lollipop ? lollipop
        : result.winner == pk::Winner::Duck                      ? duck
                                                                 : QStringLiteral("平局");
    const RoundLine line{startedAt_.toString(timeFormat), endedAt.toString(timeFormat),
                         QString::fromStdString(pk::clockText(result.lengthSeconds)), lollipop, duck,
                         shownTotal(result.lollipopTotal), shownTotal(result.duckTotal), winner};
    // restored_ lets the record skip a line that a crash may have left written already; it is then
    // cleared so later rounds append normally. recordFailed_ reflects only the latest write.
    recordFailed_ = !record_.append(line, restored_);
    restored_ = false;
    // Only once the record holds the line: a crash before this leaves the
    // round to end again at the next start, and the record keeps one line.
    QFile::remove(stateFile_);
    // Setting the shown second to the ended round's value keeps a later tick from emitting
    // changed() again for that same second.
    shownSeconds_ = round_.remainingSeconds(now());
    emit changed();
    emit ended(result_);
}

void PkMatch::saveState()
{
    // When no round is under way, save returns nothing and the stale file is removed.
    const auto saved = round_.save(now());
    if (!saved) {
        QFile::remove(stateFile_);
        return;
    }
    const auto number = [](qint64 n) { return std::to_string(n); };
    // Six fields, in order: tag, phase, length, remaining ms, wall time of this save, wall time of
    // the start. resumeSaved accepts exactly this layout.
    const std::string bytes = tallyfile::encode(
        {false,
         {stateTag, saved->phase == pk::Phase::Paused ? "paused" : "running", number(saved->lengthSeconds),
          number(saved->remainingMs), number(clocks_.wall().toMSecsSinceEpoch()),
          number(startedAt_.toMSecsSinceEpoch())}});
    // A round that cannot be kept still runs; only a crash would lose it.
    QDir().mkpath(QFileInfo(stateFile_).absolutePath());
    // The write counts as done only if every byte was written.
    gui::saveFile(stateFile_, [&](QIODevice& out) { return out.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()); });
}

bool PkMatch::resumeSaved(bool keep)
{
    QFile in(stateFile_);
    if (!in.exists())
        return false;
    QByteArray bytes;
    // A file of 4096 bytes or more, or one that cannot be opened, leaves bytes empty, so decoding
    // fails below.
    if (in.open(QIODevice::ReadOnly) && in.size() < 4096)
        bytes = in.readAll();
    in.close();
    // The file is removed before its contents are used, so a damaged or dropped copy is never
    // tried twice.
    QFile::remove(stateFile_);
    if (!keep)
        return false;

    const tallyfile::Decoded decoded = tallyfile::decode(std::string_view(bytes.constData(), size_t(bytes.size())));
    const auto& fields = decoded.saved.fields;
    if (decoded.outcome != tallyfile::Outcome::Read || fields.size() != 6 || fields[0] != stateTag)
        return false;
    const auto number = [](const std::string& text) {
        bool ok = false;
        const qint64 n = QByteArray::fromStdString(text).toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    };
    const auto length = number(fields[2]);
    const auto remaining = number(fields[3]);
    const auto savedAt = number(fields[4]);
    const auto startedAt = number(fields[5]);
    if (!length || !remaining || !savedAt || !startedAt || (fields[1] != "running" && fields[1] != "paused"))
        return false;
    pk::Round::Saved saved{fields[1] == "paused" ? pk::Phase::Paused : pk::Phase::Running, int(*length), *remaining};
    // A running round's time went on while the program was down; a wall
    // clock set back gives it nothing extra.
    if (saved.phase == pk::Phase::Running)
        saved.remainingMs -= std::max<qint64>(clocks_.wall().toMSecsSinceEpoch() - *savedAt, 0);
    saved.remainingMs = std::max<qint64>(saved.remainingMs, 0);
    const bool lock = round_.lockAfterEnd();
    // A fresh Round, with the current lock setting carried over, leaves round_ untouched if
    // restore fails.
    pk::Round round;
    round.setLockAfterEnd(lock);
    if (!round.restore(saved, now()))
        return false;
    round_ = round;
    // The start time comes from the file, so the record line keeps the round's original start.
    startedAt_ = QDateTime::fromMSecsSinceEpoch(*startedAt);
    restored_ = true;
    result_.clear();
    afterStep();
    return true;
}
