#pragma once
// Turns the overlay for the streaming software on and off and keeps it fed:
// every change of the totals, the gap and the banner reaches the page. The
// switch is one checkable item, after a separator in the tray menu and in the
// main window's own right-click menu. The server is made when first turned on;
// the control API shares it, so it also runs, with the page hidden, while
// only the control API is on.
#include "core/tallymodel.h"
#include "gui/appsettings.h"
#include "overlay/overlay.h"

#include <initializer_list>
#include <memory>
#include <utility>

class Banner;
class QAction;
class QMenu;
class QWidget;

class OverlayControl {
public:
    // Adds the switch to trayMenu and to mainWindow's right-click menu.
    OverlayControl(QWidget& mainWindow, const tally::Model& tally, Banner& banner, QMenu& trayMenu);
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
    overlay::Overlay* server() { return pageOn_ ? server_.get() : nullptr; }
    overlay::OverlayState state() const;

    // The server for the control API: the page's, or one started at the
    // remembered port with the page hidden. Null when none could start.
    overlay::Overlay* serverForControl();
    // The control API is off: its routes close, and the server goes unless
    // the page is on.
    void releaseControl();
    // The server, whatever it runs for; null when none runs.
    overlay::Overlay* runningServer() { return server_.get(); }

private:
    quint16 start(quint16 port);
    quint16 rememberedPort() const;
    // Saves the choice and the port, copies the address and shows it.
    void remember();
    // Writes the values to the settings file; tells the host when it could not.
    void saveChoice(std::initializer_list<std::pair<const char*, QString>> values);
    void update();

    const tally::Model& tally_;
    Banner& banner_;
    QAction* action_;
    gui::AppSettings settings_;
    std::unique_ptr<overlay::Overlay> server_;
    bool pageOn_ = false;
    bool controlOn_ = false;
    quint64 bannerChanges_ = 0;
    tally::Model::Listening listening_;
};
