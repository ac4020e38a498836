#pragma once
// The PK round in the program: "PK 计时…" and "PK 记录…" after a separator in
// the tray menu and the main window's right-click menu, the keys for start /
// pause and for the end, the result on the banner, the optional sound and the
// lock on adds after the end. The round, its record and both windows are made
// when first used.
#include "gui/appsettings.h"
#include "pk/pkwindow.h"
#include "pk/recordwindow.h"

#include <QPointer>

#include <memory>

class Banner;
class PkMatch;
class QAction;
class QMenu;
class QWidget;
class RoundRecord;
namespace gui { class KeySet; class Sound; }
namespace tally { class Model; }

class PkControl {
public:
    // Everything handed in outlives this object.
    PkControl(QWidget& mainWindow, tally::Model& tally, Banner& banner, QMenu& trayMenu);
    ~PkControl();

    // Made at the first call.
    PkMatch& match();
    void openPkWindow();
    void openRecordWindow();

    // The start / pause and end keys, from the settings ("pkStartPause" and
    // "pkEnd"; an empty text turns one off), in the main window and, where
    // the platform allows, globally. Keys another program holds are named
    // in one message that blocks nothing, once per set. Run once, after the
    // window is shown.
    void startShortcuts(gui::AppSettings& settings);
    // The round a crash left, if any: see PkMatch::resumeSaved.
    void resumeSaved(bool keepTallyOfCrash);

    QAction& timerAction() { return *timerAction_; }
    QAction& recordAction() { return *recordAction_; }
    // Null until first opened.
    PkWindow* pkWindow() { return pkWindow_; }
    RecordWindow* recordWindow() { return recordWindow_; }

private:
    RoundRecord& record();
    void roundEnded(const QString& announcement);
    void roundChanged();
    void announce(const QString& text);
    bool addsAllowed();
    void tellRecordTrouble();

    QWidget& mainWindow_;
    tally::Model& tally_;
    Banner& banner_;
    QAction* timerAction_;
    QAction* recordAction_;
    gui::AppSettings settings_;
    std::unique_ptr<RoundRecord> record_;
    std::unique_ptr<PkMatch> match_;
    std::unique_ptr<gui::Sound> sound_;
    std::unique_ptr<gui::KeySet> keys_;
    QPointer<PkWindow> pkWindow_;
    QPointer<RecordWindow> recordWindow_;
    bool finalStretchSounded_ = false;
    bool toldLocked_ = false;
    bool toldRecordTrouble_ = false;
};
