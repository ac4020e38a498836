#include "app/guidemenu.h"

#include "gui/controls.h"
#include "gui/messagebox.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>
#include <QWidget>

GuideMenu::GuideMenu(QWidget& mainWindow, QMenu& trayMenu, QStringList places)
    : places_(std::move(places)), action_(new QAction(QStringLiteral("使用说明"), &mainWindow))
{
    action_->setObjectName(QStringLiteral("guide"));
    QObject::connect(action_, &QAction::triggered, action_, [this] { open(); });
    trayMenu.addSeparator();
    trayMenu.addAction(action_);
    auto* separator = new QAction(&mainWindow);
    separator->setSeparator(true);
    mainWindow.addActions({separator, action_});
    mainWindow.setContextMenuPolicy(Qt::ActionsContextMenu);
}

QString GuideMenu::guideFile() const
{
    for (const QString& place : places_) {
        const QFileInfo file(place);
        if (file.isFile())
            return file.canonicalFilePath();
    }
    return {};
}

void GuideMenu::open()
{
    const QString file = guideFile();
    if (file.isEmpty()) {
        gui::messageBox(gui::bytes(u"找不到使用说明，请重新安装 Vorlix。"), gui::WarningIcon, gui::bytes(u"Vorlix"));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

QStringList guidePlaces()
{
    return {
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/doc/vorlix/guide/index.html"),
        QStringLiteral(VORLIX_BUILD_GUIDE),
    };
}
