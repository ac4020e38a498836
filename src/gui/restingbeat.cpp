#include "gui/restingbeat.h"

#include <QTimer>

namespace gui {

void RestingBeat::ticked()
{
    if (timer_.interval() != periodMs_)
        timer_.setInterval(periodMs_);
    lastTick_.start();
}

void RestingBeat::rest()
{
    timer_.stop();
    resting_ = true;
}

void RestingBeat::resume()
{
    if (!resting_)
        return;
    resting_ = false;
    timer_.start(int(periodMs_ - lastTick_.elapsed() % periodMs_));
}

} // namespace gui
