#pragma once
// Windows: state codes and centring.
#include <QWidget>

namespace gui {

// The program's window state codes.
enum WindowState { NormalWindow = 0, RestoreAndCentre = 1, Minimised = 2, Maximised = 3 };

// Minimised, Maximised, else NormalWindow.
int windowState(const QWidget* window);
// Any other code acts as NormalWindow; RestoreAndCentre is written, never read.
void setWindowState(QWidget* window, int state);
// Centres the window's outer size on the screen; before the window manager
// has framed it, its frame is taken to be like the program's other windows'.
void centreOnScreen(QWidget* window);

} // namespace gui
