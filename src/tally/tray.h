#pragma once
// The tray icon and its menu, and hiding the main window on minimise, so the
// window stays reachable from the notification area.
#include <functional>

class QMenu;
class QAbstractButton;
class QSystemTrayIcon;
class QWidget;

// The author's contact page: opened by "联系作者" and by the portrait button.
inline constexpr char contactAddress[] = "https://example.org/contact?account=20230345";
// The tray menu's name and caption.
inline constexpr char16_t trayMenuName[] = u"托盘菜单";

class Tray {
public:
    // The icon and the menu are children of the main window. The contact
    // page's portrait is connected when the panels are built.
    explicit Tray(QWidget& mainWindow);
    // The portrait's click opens the contact address, as the menu's item does.
    void connectPortrait(QAbstractButton& portrait);

    // Puts the icon into the tray; run by the main window's creation handler.
    void install();
    // Run on a change of the main window's state: a minimise hides the window
    // when the tray can bring it back; without a tray it stays minimised.
    void mainWindowStateChanged();

    // A gui::TrayEvent code.
    void trayEvent(int type);
    void 打开界面_triggered();
    void 联系作者_triggered();
    void 关闭程序_triggered();
    void 图形按钮1_clicked();

    QSystemTrayIcon& icon() { return *icon_; }
    QMenu& menu() { return *menu_; }

    // Whether the desktop has a tray; asked at each minimise. Tests replace it.
    std::function<bool()> trayAvailable;

private:
    void restoreAndCentre();

    QWidget& mainWindow_;
    QSystemTrayIcon* icon_;
    QMenu* menu_;
};
