#pragma once
// A periodic timer whose ticks may rest while they would change nothing (each
// tick wakes the whole program) and resume on the beat they kept, as if they
// had gone on.
#include <QElapsedTimer>

class QTimer;

namespace gui {

class RestingBeat {
public:
    RestingBeat(QTimer& timer, int periodMs) : timer_(timer), periodMs_(periodMs) {}

    // First thing in each tick: the period back after a resumed first tick.
    void ticked();
    // In a tick: no more ticks until resume().
    void rest();
    // Ticks again from the next beat; nothing if not resting.
    void resume();

private:
    QTimer& timer_;
    int periodMs_;
    QElapsedTimer lastTick_;
    bool resting_ = false;
};

} // namespace gui
