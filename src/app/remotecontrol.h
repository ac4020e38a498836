#pragma once
// Lets other programs (chat bots, button decks, scripts) drive the tally
// through the control API on the overlay's loopback server. Off until the
// host turns it on in its window, opened from "允许其他程序控制…" after the
// overlay switch in the tray menu and the main window's right-click menu;
// the choice is remembered. The window is made when first opened.
#include "gui/appsettings.h"
#include "gui/controltoken.h"

#include <QPointer>

class ControlDispatch;
class OverlayControl;
class QAction;
class QMenu;
class QWidget;
class RemoteControlWindow;

class RemoteControl {
public:
    // All outlive this object; the overlay's switch is already in both menus.
    RemoteControl(QWidget& mainWindow, OverlayControl& overlay, ControlDispatch& dispatch, QMenu& trayMenu,
                  gui::ControlToken token = gui::ControlToken());
    ~RemoteControl();

    // On when the host left it on last time.
    void restoreChoice();
    // On: makes the token if there is none and opens the API on the
    // overlay's server, starting it if needed. False when it could not; the
    // choice is remembered either way it ends up.
    bool setOn(bool on);
    bool isOn() const { return on_; }

    // The API's address while on, "http://127.0.0.1:PORT/api/v1/"; empty while off.
    QString address() const;
    quint16 port() const;
    // The stored token; empty before the first turn on.
    QByteArray token() const { return token_.read(); }
    // A new token, in force at once; the old one is refused from now on.
    // Empty when it could not be stored (the old one stays in force).
    QByteArray regenerateToken();
    const QString& tokenFile() const { return token_.file(); }

    QAction& action() { return *action_; }
    void openWindow();
    // Null until first opened.
    RemoteControlWindow* window();

private:
    QWidget& mainWindow_;
    OverlayControl& overlay_;
    ControlDispatch& dispatch_;
    gui::ControlToken token_;
    gui::AppSettings settings_;
    QAction* action_;
    QPointer<RemoteControlWindow> window_;
    bool on_ = false;
};
