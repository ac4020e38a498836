#pragma once
// What every game popup shares, so a game builds only its own controls:
//
//     auto* notice = new QDialog;                       // from its form, no owner
//     ui.setupUi(notice);
//     gui::setupPopup(notice, QSize(194, 121));         // fixed size, topmost, Esc, centred
//     gui::placeBesideMainWindow(notice, mainWindow);   // only popups placed by the rule
//     gui::openModal(notice);                           // returns once it is destroyed
//
// Order matters: set up, then place, then open, so a popup never shows at the
// centre first. A popup's own buttons end in close(), like the close box and Esc.
#include "gui/windows.h"

#include <QPointer>
#include <QSize>

class QWidget;

namespace gui {

enum class Frame {
    Bordered,   // the window manager's frame with the caption, close and minimise boxes
    Borderless, // no frame or title bar; a left press anywhere on the body drags it
};

struct PopupStyle {
    Frame frame = Frame::Bordered;
    bool minimiseBox = true;
};

// Makes window a popup: a top-level window of its own with no owner (so it
// keeps a taskbar entry), always on top, fixed to clientSize, destroyed when
// closed, closed by Esc exactly as by its close box (closeEvent runs), and
// centred on the screen. Run once, before the window is first shown.
void setupPopup(QWidget* window, QSize clientSize, PopupStyle style = {});

// The placement rule: the popup's left edge at the main window's outer left
// + 35, its top edge at the main window's outer top + 55, whole pixels, never
// clamped to the screen. Run after setupPopup and before the first show.
void placeBesideMainWindow(QWidget* popup, const QWidget& mainWindow);

// Shows the popup modal for all of the program's windows and returns once it
// has been destroyed (timers keep ticking meanwhile; a handler run by showing
// it may already have closed it). Gives the popup WA_DeleteOnClose.
void openModal(QWidget* popup);

// Modeless opening with no copy (also the cat game window's). With open
// holding a live window: a hidden one stays hidden, a minimised one is
// restored, a shown one is raised and activated. Otherwise make() creates
// one, which is destroyed when closed and shown unless leaveHidden.
template <class Window, class Make>
Window* openModeless(QPointer<Window>& open, Make make, bool leaveHidden = false)
{
    if (open) {
        if (!open->isVisible())
            return open;
        if (open->isMinimized())
            open->showNormal();
        open->raise();
        open->activateWindow();
        return open;
    }
    open = make();
    open->setAttribute(Qt::WA_DeleteOnClose);
    if (!leaveHidden)
        open->show();
    return open;
}

} // namespace gui
