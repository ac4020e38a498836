#pragma once
// Work that waits for a widget's first show or first frame, so start-up does
// not pay for it.
#include <chrono>
#include <functional>

class QWidget;

namespace gui {

// Runs action once, when watched is first shown; the watcher is a child of
// watched and ends with it.
void onFirstShow(QWidget* watched, std::function<void()> action);

// Runs action once, on the event loop's turn after watched is first painted,
// when its first frame has gone to the screen; or after fallback from now if
// it is not painted by then (a window out of sight gets no paint). Actions
// given for one widget run in the order given. The watcher is a child of
// watched and ends with it.
void afterFirstPaint(QWidget* watched, std::function<void()> action,
                     std::chrono::milliseconds fallback = std::chrono::seconds(1));

} // namespace gui
