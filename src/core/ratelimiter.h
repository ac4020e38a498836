#pragma once
// Lets at most `perSecond` requests through in any window of one second; the
// time is handed in (milliseconds of a monotonic clock), so tests set it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace control {

class RateLimiter {
public:
    explicit RateLimiter(std::size_t perSecond = 50) : times_(perSecond) {}

    // Whether a request at nowMs may pass; one that passes is counted. Refused
    // requests are not counted, so a flood ends one second after it stops.
    bool admit(std::int64_t nowMs);

private:
    std::vector<std::int64_t> times_; // the last admissions, a ring
    std::size_t next_ = 0; // the oldest admission once the ring is full
    std::size_t count_ = 0;
};

} // namespace control
