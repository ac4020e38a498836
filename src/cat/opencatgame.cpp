#include "cat/opencatgame.h"

#include "gui/tray.h"
#include "gui/popup.h"

void openCatGame(QPointer<CatWindow>& open, cat::Game& game, text::Random& random, const text::Clock& clock,
                 QWidget& mainWindow)
{
    const bool fresh = !open;
    CatWindow* window = gui::openModeless(open, [&] { return new CatWindow(game, random, clock); });
    // The main window is hidden, not gone: closing the game must not count as
    // closing the program's last window.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    if (fresh && !gui::systemTrayAvailable()) {
        // Shown while the cat window is still visible, so closing it is never
        // taken for closing the program's last window.
        QObject::connect(window, &CatWindow::closing, &mainWindow, [&mainWindow] { mainWindow.show(); });
    }
    mainWindow.hide();
}
