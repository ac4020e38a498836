#include "app/pkcontrol.h"

#include "core/tallymodel.h"
#include "gui/controls.h"
#include "gui/keyset.h"
#include "gui/messagebox.h"
#include "gui/sound.h"
#include "pk/pkmatch.h"
#include "pk/pkwindow.h"
#include "pk/recordwindow.h"
#include "pk/roundrecord.h"
#include "tally/banner.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMenu>

namespace {

constexpr char lengthKey[] = "pkLength";
constexpr char soundKey[] = "pkSound";
constexpr char lockKey[] = "pkLockAfterEnd";

struct KeyBinding {
    const char* settingsKey;
    const char* defaultKeys;
};
constexpr KeyBinding startPauseKeys{"pkStartPause", "Ctrl+Alt+Shift+P"};
constexpr KeyBinding endKeys{"pkEnd", "Ctrl+Alt+Shift+E"};
// The settings key that remembers which held PK keys the host was told about.
constexpr char toldHeldKeys[] = "pkHeldKeysTold";

void tell(const QString& text, int icon)
{
    gui::messageBox(gui::encode(text), icon, gui::encode(QStringLiteral("Vorlix")));
}

} // namespace

PkControl::PkControl(QWidget& mainWindow, tally::Model& tally, Banner& banner, QMenu& trayMenu)
    : mainWindow_(mainWindow)
    , tally_(tally)
    , banner_(banner)
    , timerAction_(new QAction(QStringLiteral("PK 计时…"), &mainWindow))
    , recordAction_(new QAction(QStringLiteral("PK 记录…"), &mainWindow))
{
    timerAction_->setObjectName(QStringLiteral("pkTimerAction"));
    recordAction_->setObjectName(QStringLiteral("pkRecordAction"));
    QObject::connect(timerAction_, &QAction::triggered, timerAction_, [this] { openPkWindow(); });
    QObject::connect(recordAction_, &QAction::triggered, recordAction_, [this] { openRecordWindow(); });
    trayMenu.addSeparator();
    trayMenu.addAction(timerAction_);
    trayMenu.addAction(recordAction_);
    auto* separator = new QAction(&mainWindow);
    separator->setSeparator(true);
    mainWindow.addActions({separator, timerAction_, recordAction_});
    tally_.addsAllowed = [this] { return addsAllowed(); };
}

// Closing the program ends a round under way: the next start could not go
// on with it (only a crash's tally comes back), so its result is recorded now.
PkControl::~PkControl()
{
    tally_.addsAllowed = nullptr;
    if (match_) {
        QObject::disconnect(match_.get(), nullptr, nullptr, nullptr);
        match_->end();
    }
    delete pkWindow_;
    delete recordWindow_;
}

RoundRecord& PkControl::record()
{
    if (!record_)
        record_ = std::make_unique<RoundRecord>();
    return *record_;
}

PkMatch& PkControl::match()
{
    if (match_)
        return *match_;
    match_ = std::make_unique<PkMatch>([this] { return tally_.state(); }, record());
    bool ok = false;
    const int length = settings_.value(lengthKey).toInt(&ok);
    if (ok)
        match_->setLength(length);
    match_->setLockAfterEnd(settings_.value(lockKey) == "on");
    QObject::connect(match_.get(), &PkMatch::changed, match_.get(), [this] { roundChanged(); });
    QObject::connect(match_.get(), &PkMatch::ended, match_.get(), [this](const QString& text) { roundEnded(text); });
    return *match_;
}

void PkControl::openPkWindow()
{
    if (!pkWindow_) {
        PkMatch& round = match();
        pkWindow_ = new PkWindow(round);
        pkWindow_->setAttribute(Qt::WA_DeleteOnClose);
        pkWindow_->setAttribute(Qt::WA_QuitOnClose, false);
        pkWindow_->soundOption().setChecked(settings_.value(soundKey) == "on");
        QObject::connect(&pkWindow_->soundOption(), &QCheckBox::toggled, pkWindow_,
                         [this](bool on) { settings_.setValue(soundKey, on ? "on" : "off"); });
        QObject::connect(&pkWindow_->lockOption(), &QCheckBox::toggled, pkWindow_,
                         [this](bool on) { settings_.setValue(lockKey, on ? "on" : "off"); });
    }
    pkWindow_->showBeside(mainWindow_);
}

void PkControl::openRecordWindow()
{
    if (!recordWindow_) {
        recordWindow_ = new RecordWindow(record());
        recordWindow_->setAttribute(Qt::WA_DeleteOnClose);
        recordWindow_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    recordWindow_->show();
    recordWindow_->raise();
    recordWindow_->activateWindow();
    tellRecordTrouble();
}

void PkControl::roundChanged()
{
    if (match_->phase() != pk::Phase::Running) {
        finalStretchSounded_ = match_->phase() == pk::Phase::Paused && finalStretchSounded_;
        return;
    }
    if (match_->view().finalStretch && !finalStretchSounded_) {
        finalStretchSounded_ = true;
        if (settings_.value(soundKey) == "on") {
            if (!sound_)
                sound_ = std::make_unique<gui::Sound>(QStringLiteral(":/pk/beep.wav"));
            sound_->play();
        }
    }
    if (settings_.value(lengthKey) != QString::number(match_->view().lengthSeconds))
        settings_.setValue(lengthKey, QString::number(match_->view().lengthSeconds));
}

void PkControl::roundEnded(const QString& announcement)
{
    finalStretchSounded_ = false;
    toldLocked_ = false;
    if (settings_.value(soundKey) == "on") {
        if (!sound_)
            sound_ = std::make_unique<gui::Sound>(QStringLiteral(":/pk/beep.wav"));
        sound_->play();
    }
    announce(announcement);
    if (recordWindow_)
        recordWindow_->refresh();
    tellRecordTrouble();
}

// The banner scrolls the result; what the host was typing for the banner stays.
void PkControl::announce(const QString& text)
{
    banner_.announce(gui::encode(text));
}

bool PkControl::addsAllowed()
{
    if (!match_ || !match_->addsLocked())
        return true;
    if (!toldLocked_) {
        toldLocked_ = true;
        tell(QStringLiteral("本轮PK已结束，加分已锁定。开始下一轮后才能加分。"), gui::InformationIcon);
    }
    return false;
}

void PkControl::tellRecordTrouble()
{
    if (toldRecordTrouble_ || !record_)
        return;
    const QString file = QDir::toNativeSeparators(record_->file());
    QString text;
    record_->lines();
    if (!record_->keptAside().isEmpty())
        text = QStringLiteral("PK 记录文件已损坏，已改名保存为 %1，记录从头开始。").arg(QDir::toNativeSeparators(record_->keptAside()));
    else if (record_->stuck())
        text = QStringLiteral("PK 记录文件 %1 已损坏，且无法改名保存，本次不再写入记录。").arg(file);
    else if (match_ && match_->recordFailed())
        text = QStringLiteral("PK 记录无法保存到 %1。").arg(file);
    if (text.isEmpty())
        return;
    toldRecordTrouble_ = true;
    tell(text, gui::WarningIcon);
}

void PkControl::startShortcuts(gui::AppSettings& settings)
{
    keys_ = std::make_unique<gui::KeySet>(mainWindow_);
    QStringList unreadable;
    const auto bind = [&](const KeyBinding& binding, std::function<void()> action) {
        const QString text = settings.value(binding.settingsKey, binding.defaultKeys).trimmed();
        if (text.isEmpty())
            return;
        const QKeySequence keys = gui::keyOfSetting(text);
        if (keys.isEmpty()) {
            unreadable << QStringLiteral("%1 = \"%2\"").arg(binding.settingsKey, text);
            return;
        }
        keys_->add(keys[0], &mainWindow_, std::move(action));
    };
    bind(startPauseKeys, [this] { match().startOrPause(); });
    bind(endKeys, [this] {
        if (match_)
            match_->end();
    });
    QStringList lines;
    if (!keys_->held().isEmpty())
        lines << QStringLiteral("PK 快捷键已被其他程序占用：%1。").arg(keys_->held().join(QStringLiteral("、")));
    if (!unreadable.isEmpty())
        lines << QStringLiteral("PK 快捷键设置无法识别，已忽略：%1。").arg(unreadable.join(QStringLiteral("、")));
    if (!lines.isEmpty())
        lines << QStringLiteral("快捷键可在设置文件 %1 中更改（pkStartPause、pkEnd）。").arg(QDir::toNativeSeparators(settings.file()));
    keys_->tell(settings, toldHeldKeys, lines.join('\n'), !unreadable.isEmpty());
}

void PkControl::resumeSaved(bool keepTallyOfCrash)
{
    if (!QFile::exists(PkMatch::defaultStateFile()))
        return;
    match().resumeSaved(keepTallyOfCrash);
}
