#include "gui/tray.h"

namespace gui {

bool systemTrayAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

std::vector<TrayEvent> trayEventTypes(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        return {LeftRelease};
    case QSystemTrayIcon::DoubleClick:
        return {LeftDoubleClick, LeftRelease};
    case QSystemTrayIcon::Context:
        return {RightClick};
    default:
        return {};
    }
}

} // namespace gui
