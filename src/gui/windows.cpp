#include "gui/windows.h"

#include <QApplication>
#include <QScreen>

namespace gui {

int windowState(const QWidget* window)
{
    if (window->isMinimized())
        return Minimised;
    if (window->isMaximized())
        return Maximised;
    return NormalWindow;
}

void setWindowState(QWidget* window, int state)
{
    switch (state) {
    case RestoreAndCentre:
        window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        centreOnScreen(window);
        break;
    case Minimised:
        window->setWindowState((window->windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
        break;
    case Maximised:
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        break;
    default:
        window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        break;
    }
}

namespace {

// What the window manager adds around a framed window: measured on a framed
// window of the program in sight, else the Windows frame the designs were
// sized with (3-pixel borders, a 23-pixel caption).
QSize frameExtra(const QWidget* window)
{
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {0, 0};
    if (window->isVisible())
        return window->frameGeometry().size() - window->size();
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        const bool framed = (other->windowType() == Qt::Window || other->windowType() == Qt::Dialog)
                         && !other->windowFlags().testFlag(Qt::FramelessWindowHint);
        if (other != window && other->isVisible() && framed)
            return other->frameGeometry().size() - other->size();
    }
    return {6, 29};
}

} // namespace

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The outer size on the whole screen; moving a window places its frame.
    const QSize size = window->size() + frameExtra(window);
    const QRect area = screen->geometry();
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}

} // namespace gui
