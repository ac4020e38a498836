#include "gui/windows.h"

#include <QGuiApplication>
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

void centreOnScreen(QWidget* window)
{
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is known only once the window manager has framed the window;
    // before that the client size is the best guess.
    const QSize size = window->isVisible() ? window->frameGeometry().size() : window->size();
    const QRect area = screen->availableGeometry();
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}

} // namespace gui
