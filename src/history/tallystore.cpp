#include "history/tallystore.h"

#include "core/tallyfile.h"
#include "core/tallymodel.h"
#include "gui/controls.h"
#include "gui/messagebox.h"
#include "gui/program.h"
#include "gui/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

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

} // namespace

TallyStore::TallyStore(QString file)
    : file_(std::move(file))
{
    pending_.setSingleShot(true);
    pending_.setInterval(writeDelayMs);
    QObject::connect(&pending_, &QTimer::timeout, &pending_, [this] { write(false); });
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
    return {decoded.saved.closed ? Found::Closed : Found::Open, *state};
}

void TallyStore::follow(tally::Model& tally, bool writeNow)
{
    following_ = true;
    last_ = tally.state();
    listening_ = tally.listen([this](const TallyState& state, tally::Change) {
        last_ = state;
        if (!pending_.isActive())
            pending_.start();
    });
    followingStore = this;
    gui::registerExitRoutine(&closeFollowingStore);
    if (writeNow)
        write(false);
}

void TallyStore::writePending()
{
    if (!pending_.isActive())
        return;
    pending_.stop();
    write(false);
}

void TallyStore::close()
{
    if (!following_)
        return;
    pending_.stop();
    write(true);
    listening_.leave();
    following_ = false;
}

bool TallyStore::write(bool closed)
{
    const std::string bytes = tallyfile::encode({closed, tally::toFields(last_)});
    const bool written = QDir().mkpath(QFileInfo(file_).absolutePath())
        && gui::saveFile(file_, [&](QIODevice& out) { return out.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()); });
    if (!written && !failed_ && !closed) {
        failed_ = true;
        gui::messageBox(gui::encode(QStringLiteral("比分无法保存到 %1，程序意外退出时比分将无法恢复。").arg(QDir::toNativeSeparators(file_))),
                        gui::ErrorIcon, gui::encode(QStringLiteral("Vorlix")));
    }
    return written;
}
