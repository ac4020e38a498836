#pragma once
// The notification area: whether there is one, and its events as the program's
// event types.
#include <QSystemTrayIcon>
#include <vector>

namespace gui {

// False under the offscreen platform and on desktops without a tray host.
bool systemTrayAvailable();

// The program's tray event types.
enum TrayEvent { LeftRelease = 1, LeftDoubleClick = 2, RightClick = 3 };

// RightClick also stands for the context-menu key; other reasons give none. A
// double click reports LeftDoubleClick and then LeftRelease, as the left
// release that ends it does on Windows, so that with the click that started
// it (a Trigger on X11) it toggles the window twice.
std::vector<TrayEvent> trayEventTypes(QSystemTrayIcon::ActivationReason reason);

} // namespace gui
