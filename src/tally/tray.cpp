#include "tally/tray.h"

#include "gui/program.h"
#include "gui/tray.h"
#include "gui/weburl.h"
#include "gui/windows.h"

#include <QAbstractButton>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

Tray::Tray(QWidget& mainWindow)
    : trayAvailable(gui::systemTrayAvailable)
    , mainWindow_(mainWindow)
    , icon_(new QSystemTrayIcon(&mainWindow))
    , menu_(new QMenu(QString::fromUtf16(trayMenuName), &mainWindow))
{
    menu_->setObjectName(QString::fromUtf16(trayMenuName));
    menu_->setWindowTitle(QString::fromUtf16(trayMenuName));
    QObject::connect(menu_->addAction(QStringLiteral("打开界面")), &QAction::triggered, menu_,
                     [this] { 打开界面_triggered(); });
    QObject::connect(menu_->addAction(QStringLiteral("联系作者")), &QAction::triggered, menu_,
                     [this] { 联系作者_triggered(); });
    QObject::connect(menu_->addAction(QStringLiteral("关闭程序")), &QAction::triggered, menu_,
                     [this] { 关闭程序_triggered(); });

    QObject::connect(icon_, &QSystemTrayIcon::activated, icon_, [this](QSystemTrayIcon::ActivationReason reason) {
        for (const gui::TrayEvent type : gui::trayEventTypes(reason))
            trayEvent(type);
    });
}

void Tray::connectPortrait(QAbstractButton& portrait)
{
    QObject::connect(&portrait, &QAbstractButton::clicked, &portrait, [this] { 图形按钮1_clicked(); });
}

void Tray::install()
{
    icon_->setIcon(mainWindow_.windowIcon());
    icon_->setToolTip(QStringLiteral("Vorlix - 至尊版"));
    icon_->show();
}

void Tray::mainWindowStateChanged()
{
    if (gui::windowState(&mainWindow_) == gui::Minimised && trayAvailable())
        mainWindow_.hide();
}

void Tray::trayEvent(int type)
{
    if (type == gui::RightClick) {
        menu_->popup(QCursor::pos());
    } else if (type == gui::LeftRelease) {
        if (mainWindow_.isVisible())
            mainWindow_.hide();
        else
            restoreAndCentre();
    }
}

void Tray::restoreAndCentre()
{
    mainWindow_.show();
    gui::setWindowState(&mainWindow_, gui::RestoreAndCentre);
}

void Tray::打开界面_triggered()
{
    restoreAndCentre();
}

void Tray::联系作者_triggered()
{
    gui::openWebAddress(contactAddress);
}

void Tray::图形按钮1_clicked()
{
    gui::openWebAddress(contactAddress);
}

void Tray::关闭程序_triggered()
{
    gui::endProgram();
}
