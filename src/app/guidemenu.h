#pragma once
// "使用说明": the hosts' guide, opened in the default browser from an item
// after a separator in the tray menu and in the main window's right-click menu.
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

class GuideMenu {
public:
    // places: where the guide's first page may lie, the preferred first.
    GuideMenu(QWidget& mainWindow, QMenu& trayMenu, QStringList places);

    // The first of the places that holds a file; empty when none does.
    QString guideFile() const;
    // Opens the guide, or says that it is missing.
    void open();

    QAction& action() { return *action_; }

private:
    QStringList places_;
    QAction* action_;
};

// The installed copy beside the program (<prefix>/share/doc/vorlix), then the
// copy this build made from its sources.
QStringList guidePlaces();
