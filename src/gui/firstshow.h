#pragma once
// Work that waits for a widget's first show, so start-up does not pay for it.
#include <functional>

class QWidget;

namespace gui {

// Runs action once, when watched is first shown; the watcher is a child of
// watched and ends with it.
void onFirstShow(QWidget* watched, std::function<void()> action);

} // namespace gui
