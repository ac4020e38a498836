#pragma once
// The main window: the host's working surface with the tally, the banner and
// the overlay panels. Built from forms/mainwindow.ui, and the panels from the
// panel table (panelrows.cpp) when they first open; the subsystems attached
// to it connect their own controls. The only class that knows them all: it
// builds them and hands each the others it uses.
#include "app/controldispatch.h"
#include "app/guidemenu.h"
#include "app/overlaycontrol.h"
#include "app/panels.h"
#include "app/pkcontrol.h"
#include "app/quickaddshortcuts.h"
#include "app/remotecontrol.h"
#include "calc/calculator.h"
#include "cat/catwindow.h"
#include "core/catgame.h"
#include "core/tallymodel.h"
#include "core/text.h"
#include "games/prizedraw.h"
#include "gui/sound.h"
#include "history/tallyundo.h"
#include "tally/banner.h"
#include "tally/snapshot.h"
#include "tally/tallyview.h"
#include "tally/tray.h"
#include "ui_mainwindow.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

class MainWindow : public QWidget {
public:
    // catGame and random outlive the window (an open cat game outlives it);
    // clock seeds every draw of the games; the colour sliders use the skin
    // engine at *skinEnginePath as it is when they move, so the engine can be
    // written out after the window shows (none or empty: they do nothing).
    MainWindow(cat::Game& catGame, text::Random& random, text::Clock clock,
               const std::string* skinEnginePath = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui::MainWindow& ui() { return ui_; }
    Panels& panels() { return panels_; }
    Banner& banner() { return banner_; }
    tally::Model& tally() { return tally_; }
    TallyView& tallyView() { return tallyView_; }
    Snapshot& snapshot() { return snapshot_; }
    OverlayControl& overlay() { return overlay_; }
    TallyUndo& undo() { return undo_; }
    RemoteControl& remoteControl() { return remoteControl_; }
    QuickAddShortcuts& quickAddShortcuts() { return quickAddShortcuts_; }
    PkControl& pk() { return pk_; }
    GuideMenu& guide() { return guide_; }

    // Builds the overlay panels of rows with the games and sliders on them;
    // the settings panel's first opening does, so the start-up does not pay
    // for them. Once only; rows outlive the window.
    void buildPanels(std::span<const PanelRow> rows = panelRows());

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Builds the controls with their looks; the subsystems connect to them after.
    Ui::MainWindow& setupForm();
    // The creation handler: runs once the controls exist, before the first show.
    void created();
    void setupLook();
    void 按钮35_clicked();
    // "重新开始" also ends the banner's message and clears the calculator.
    void 按钮1_clicked();

    cat::Game& catGame_;
    text::Random& random_;
    text::Clock clock_;
    const std::string* skinEnginePath_;
    tally::Model tally_;
    Ui::MainWindow ui_;
    Panels panels_;
    // Children of the window, so they are found by name like the controls.
    QTimer 时钟2_{this};
    QTimer 时钟3_{this};
    QTimer 时钟4_{this};
    Banner banner_;
    Calculator calculator_;
    TallyView tallyView_;
    Tray tray_;
    Snapshot snapshot_;
    // After the tray, whose menu holds its switch.
    OverlayControl overlay_;
    PrizeDraw prizeDraw_;
    gui::Sound topUpSound_{QStringLiteral(":/prank/topup.wav")};
    // After the overlay switch in both menus.
    TallyUndo undo_;
    // After undo, which it drives, and the overlay, whose server it shares.
    ControlDispatch controlDispatch_;
    RemoteControl remoteControl_;
    QuickAddShortcuts quickAddShortcuts_;
    // After undo in both menus; before the cat window, and destroyed before
    // the tally and banner it ends a round with.
    PkControl pk_;
    // Last in both menus.
    GuideMenu guide_;
    QPointer<CatWindow> catWindow_;
};
