#include "history/tallystore.h"

#include "core/tallyfile.h"
#include "core/tallymodel.h"
#include "core/text.h"
#include "gui/controls.h"
#include "gui/messagebox.h"
#include "gui/program.h"
#include "gui/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace {

// A tally of a few lines is a few hundred bytes; a far larger file is not ours.
constexpr qint64 maxFileSize = 1 << 20;

// The store the exit routine closes: the one that follows the tally.
TallyStore* followingStore = nullptr;

void closeFollowingStore()
{
    if (followingStore)
        followingStore->close();
}

// A text the host could have typed into a total, or one the tally wrote
// there (a finite number's own text).
bool possibleTotal(const std::string& bytes)
{
    if (gui::decode(bytes).size() <= tally::totalTypingLimit)
        return true;
    const double value = text::number(bytes);
    return std::isfinite(value) && text::ofReal(value) == bytes;
}

// Whether a saved tally holds only what typing and the tally's own sums could
// have put into the controls: a file with a valid checksum may still have
// been written by hand.
bool possibleTally(const TallyState& state)
{
    for (tally::Field field : tally::fields) {
        if (gui::encode(gui::decode(state.*field)) != state.*field)
            return false; // not the encoding of any text
    }
    const auto oneLine = [](const std::string& name) { return name.find_first_of("\r\n") == std::string::npos; };
    return oneLine(state.lollipopName) && oneLine(state.duckName) && possibleTotal(state.lollipopTotal)
        && possibleTotal(state.duckTotal) && possibleTotal(state.gap);
}

} // namespace

TallyStore::TallyStore(QString file)
    : file_(std::move(file))
    , saver_(
          [file = file_](const std::string& bytes) {
              return QDir().mkpath(QFileInfo(file).absolutePath())
                  && gui::saveFile(file, [&](QIODevice& out) {
                         return out.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
                     });
          },
          [this](bool written) {
              if (written)
                  return;
              writeFailed_ = true;
              QMetaObject::invokeMethod(&spacing_, [this] { reportFailure(); }, Qt::QueuedConnection);
          })
{
    spacing_.setSingleShot(true);
    spacing_.setInterval(writeSpacingMs);
    QObject::connect(&spacing_, &QTimer::timeout, &spacing_, [this] { spacingPassed(); });
}

TallyStore::~TallyStore()
{
    if (followingStore == this)
        followingStore = nullptr;
}

QString TallyStore::defaultFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("tally.state");
}

TallyStore::Previous TallyStore::readPrevious() const
{
    QFile in(file_);
    if (!in.exists())
        return {};
    if (!in.open(QIODevice::ReadOnly) || in.size() > maxFileSize)
        return {Found::Damaged, {}};
    const QByteArray bytes = in.readAll();
    const tallyfile::Decoded decoded = tallyfile::decode(std::string_view(bytes.constData(), size_t(bytes.size())));
    if (decoded.outcome == tallyfile::Outcome::Newer)
        return {Found::Newer, {}};
    const std::optional<TallyState> state = tally::fromFields(decoded.saved.fields);
    if (decoded.outcome != tallyfile::Outcome::Read || !state)
        return {Found::Damaged, {}};
    if (!possibleTally(*state))
        return {Found::Damaged, {}};
    return {decoded.saved.closed ? Found::Closed : Found::Open, *state};
}

void TallyStore::follow(tally::Model& tally, bool writeNow)
{
    following_ = true;
    last_ = tally.state();
    listening_ = tally.listen([this](const TallyState& state, tally::Change) { changed(state); });
    followingStore = this;
    gui::registerExitRoutine(&closeFollowingStore);
    // The store follows once the window is up: a click in the moments
    // before is on no disk yet.
    if (writeNow || last_ != tally::Model().state())
        write(false);
}

void TallyStore::changed(const TallyState& state)
{
    last_ = state;
    // A kill right after the host's click must not lose it: only changes
    // that come hard on the heels of a write wait.
    if (spacing_.isActive()) {
        pending_ = true;
        return;
    }
    write(false);
    spacing_.start();
}

void TallyStore::spacingPassed()
{
    if (!pending_)
        return;
    pending_ = false;
    write(false);
    spacing_.start();
}

void TallyStore::writePending()
{
    if (pending_) {
        pending_ = false;
        write(false);
    }
    saver_.finish();
    reportFailure();
}

void TallyStore::close()
{
    if (!following_)
        return;
    pending_ = false;
    spacing_.stop();
    write(true);
    saver_.finish();
    // Nobody is left to tell at the end.
    writeFailed_ = false;
    listening_.leave();
    following_ = false;
}

void TallyStore::write(bool closed)
{
    saver_.save(tallyfile::encode({closed, tally::toFields(last_)}));
}

void TallyStore::reportFailure()
{
    if (!writeFailed_.exchange(false) || failed_)
        return;
    failed_ = true;
    gui::messageBox(gui::encode(QStringLiteral("比分无法保存到 %1，程序意外退出时比分将无法恢复。").arg(QDir::toNativeSeparators(file_))),
                    gui::ErrorIcon, gui::encode(QStringLiteral("Vorlix")));
}
