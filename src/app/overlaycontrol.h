#pragma once
// Turns the overlay for the streaming software on and off and keeps it fed:
// every change of the totals, the gap and the banner reaches the page. The
// switch is one checkable item, after a separator in the tray menu and in the
// main window's own right-click menu. The server is made when first turned on.
#include "gui/appsettings.h"
#include "overlay/overlay.h"

#include <initializer_list>
#include <memory>
#include <utility>

class Banner;
class Tally;
class QAction;
class QMenu;
class QWidget;
namespace Ui { class MainWindow; }

class OverlayControl {
public:
    // Adds the switch to trayMenu and to mainWindow's right-click menu.
    OverlayControl(QWidget& mainWindow, Ui::MainWindow& ui, Tally& tally, Banner& banner, QMenu& trayMenu);
    ~OverlayControl();

    // Turns the overlay on when the host left it on last time; if its port
    // is taken, the new address is remembered and shown.
    void restoreChoice();
    // On for this run only, at port or another free one; prints the address.
    // Returns the port, 0 when the server could not listen.
    quint16 startForThisRun(quint16 port);

    // The switch's action: on remembers the choice and the port, shows the
    // address and copies it; off closes every page's connection.
    void setOn(bool on);

    QAction& action() { return *action_; }
    // Null while off.
    overlay::Overlay* server() { return server_.get(); }
    overlay::OverlayState state() const;

private:
    quint16 start(quint16 port);
    quint16 rememberedPort() const;
    // Saves the choice and the port, copies the address and shows it.
    void remember();
    // Writes the values to the settings file; tells the host when it could not.
    void saveChoice(std::initializer_list<std::pair<const char*, QString>> values);
    void update();

    Ui::MainWindow& ui_;
    Tally& tally_;
    Banner& banner_;
    QAction* action_;
    gui::AppSettings settings_;
    std::unique_ptr<overlay::Overlay> server_;
    quint64 bannerChanges_ = 0;
};
