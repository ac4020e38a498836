#pragma once
// Windows: state codes and centring.
#include <QWidget>

namespace gui {

// 2 minimised, 3 maximised, else 0.
int windowState(const QWidget* window);
// 0 normal, 1 restore and centre on the screen, 2 minimise, 3 maximise.
void setWindowState(QWidget* window, int state);
void centreOnScreen(QWidget* window);

} // namespace gui
