/*
 * Keeps a ring of the last perSecond admission times; a full ring refuses until its oldest entry,
 * at next_, is 1000 ms old.
 */
#include "core/ratelimiter.h"

namespace control {

bool RateLimiter::admit(std::int64_t nowMs)
{
    // A limit of zero admits nothing.
    if (times_.empty())
        return false;
    if (count_ == times_.size() && nowMs - times_[next_] < 1000)
        return false;
    times_[next_] = nowMs;
    next_ = (next_ + 1) % times_.size();
    if (count_ < times_.size())
        ++count_;
    return true;
}

} // namespace control
