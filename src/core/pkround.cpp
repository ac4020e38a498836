/*
 * Parses and formats round lengths, picks a winner from two totals, and runs a Round through
 * Ready, Running and Paused to Ended, which start may leave again. The time left is never counted
 * down: remainingMs derives it from leftAtAnchorMs_ and anchorMs_, and each step that moves the
 * anchor first takes the time left under the old phase. finish is the only step into Ended, and it
 * records result_, which remainingMs then reads back. save and restore carry only phase, length
 * and time left, and restore anchors again at its own time.
 */
#include "core/pkround.h"

#include "core/text.h"

#include <algorithm>

namespace pk {

namespace {

bool inRange(std::int64_t seconds)
{
    // Both bounds are inclusive: 10 to 5999 seconds. Typed lengths, setLength and restored copies
    // all pass through this check.
    return seconds >= shortestLengthSeconds && seconds <= longestLengthSeconds;
}

// Digits only, at most two; empty for anything else.
std::optional<int> readDigits(std::string_view t)
{
    // An empty part, such as the minutes of ":30", is refused, so every accepted length has at
    // least one minute digit.
    if (t.empty() || t.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<int> parseLength(std::string_view typed)
{
    const auto first = typed.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    // find_last_not_of cannot return npos here, because first already found a character that is
    // not a space. For example, "  5:00 " becomes "5:00".
    typed = typed.substr(first, typed.find_last_not_of(' ') - first + 1);

    std::optional<int> minutes;
    // Seconds start at 0, so a bare "5" reads as 5:00, which is 300. After a colon the seconds
    // need exactly two digits, so "1:5" is refused while "1:05" gives 65.
    std::optional<int> seconds = 0;
    const auto colon = typed.find(':');
    if (colon == std::string_view::npos) {
        minutes = readDigits(typed);
    } else {
        minutes = readDigits(typed.substr(0, colon));
        const auto rest = typed.substr(colon + 1);
        seconds = rest.size() == 2 ? readDigits(rest) : std::nullopt;
    }
    if (!minutes || !seconds || *seconds >= 60)
        return std::nullopt;
    const int total = *minutes * 60 + *seconds;
    // The range is checked on the total, so "0:09" gives 9 and is refused.
    return inRange(total) ? std::optional<int>(total) : std::nullopt;
}

std::string clockText(int seconds)
{
    // Negative input shows as "0:00".
    seconds = std::max(seconds, 0);
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + ':' + char('0' + s / 10) + char('0' + s % 10);
}

Winner winnerOf(std::string_view lollipopTotal, std::string_view duckTotal)
{
    const double lollipop = text::number(lollipopTotal);
    const double duck = text::number(duckTotal);
    // If the totals are neither greater nor less, the result is a draw.
    if (text::greater(lollipop, duck))
        return Winner::Lollipop;
    if (text::less(lollipop, duck))
        return Winner::Duck;
    return Winner::Draw;
}

bool Round::setLength(int seconds)
{
    if (phase_ == Phase::Running || phase_ == Phase::Paused || !inRange(seconds))
        return false;
    lengthSeconds_ = seconds;
    return true;
}

bool Round::start(std::int64_t nowMs)
{
    if (phase_ == Phase::Running || phase_ == Phase::Paused)
        return false;
    phase_ = Phase::Running;
    anchorMs_ = nowMs;
    // Every start begins from the full length, and clearing result_ ends addsLocked.
    leftAtAnchorMs_ = std::int64_t{lengthSeconds_} * 1000;
    result_.reset();
    return true;
}

bool Round::pause(std::int64_t nowMs)
{
    if (phase_ != Phase::Running)
        return false;
    // The time left is read while the phase is still Running, because remainingMs picks its branch
    // by phase.
    leftAtAnchorMs_ = remainingMs(nowMs);
    phase_ = Phase::Paused;
    return true;
}

bool Round::resume(std::int64_t nowMs)
{
    if (phase_ != Phase::Paused)
        return false;
    // leftAtAnchorMs_ still holds the time left at the pause, so time spent paused is never
    // counted.
    anchorMs_ = nowMs;
    phase_ = Phase::Running;
    return true;
}

std::optional<Result> Round::end(std::int64_t nowMs, std::string_view lollipopTotal,
                                 std::string_view duckTotal)
{
    if (phase_ != Phase::Running && phase_ != Phase::Paused)
        return std::nullopt;
    return finish(nowMs, lollipopTotal, duckTotal);
}

std::optional<Result> Round::endIfTimeUp(std::int64_t nowMs, std::string_view lollipopTotal,
                                         std::string_view duckTotal)
{
    if (phase_ != Phase::Running || remainingMs(nowMs) > 0)
        return std::nullopt;
    return finish(nowMs, lollipopTotal, duckTotal);
}

Result Round::finish(std::int64_t nowMs, std::string_view lollipopTotal, std::string_view duckTotal)
{
    // This is read before phase_ becomes Ended, because the Ended branch reads result_. For
    // example, a 300-second round ended with 120000 ms left gives playedMs 180000 and endedEarly
    // true.
    const std::int64_t left = remainingMs(nowMs);
    Result result;
    result.winner = winnerOf(lollipopTotal, duckTotal);
    result.lollipopTotal = std::string(lollipopTotal);
    result.duckTotal = std::string(duckTotal);
    result.lengthSeconds = lengthSeconds_;
    result.playedMs = std::int64_t{lengthSeconds_} * 1000 - left;
    result.endedEarly = left > 0;
    phase_ = Phase::Ended;
    result_ = result;
    return result;
}

std::int64_t Round::remainingMs(std::int64_t nowMs) const
{
    switch (phase_) {
    case Phase::Running:
        // A clock that steps back never adds time.
        return std::clamp<std::int64_t>(leftAtAnchorMs_ - std::max<std::int64_t>(nowMs - anchorMs_, 0),
                                        0, leftAtAnchorMs_);
    case Phase::Paused:
        return leftAtAnchorMs_;
    case Phase::Ended:
        // result_ is always set here, because finish sets it together with Ended.
        return std::int64_t{result_->lengthSeconds} * 1000 - result_->playedMs;
    case Phase::Ready:
        break;
    }
    return std::int64_t{lengthSeconds_} * 1000;
}

int Round::remainingSeconds(std::int64_t nowMs) const
{
    // For example, 4001 ms shows as 5 and 1 ms as 1.
    return static_cast<int>((remainingMs(nowMs) + 999) / 1000);
}

bool Round::inFinalStretch(std::int64_t nowMs) const
{
    return (phase_ == Phase::Running || phase_ == Phase::Paused) && remainingMs(nowMs) <= finalStretchMs;
}

std::optional<Round::Saved> Round::save(std::int64_t nowMs) const
{
    if (phase_ != Phase::Running && phase_ != Phase::Paused)
        return std::nullopt;
    return Saved{phase_, lengthSeconds_, remainingMs(nowMs)};
}

bool Round::restore(const Saved& saved, std::int64_t nowMs)
{
    if ((saved.phase != Phase::Running && saved.phase != Phase::Paused) || !inRange(saved.lengthSeconds)
        || saved.remainingMs > std::int64_t{saved.lengthSeconds} * 1000)
        return false;
    phase_ = saved.phase;
    lengthSeconds_ = saved.lengthSeconds;
    // A negative time left becomes 0, so a running copy ends at the next endIfTimeUp.
    leftAtAnchorMs_ = std::max<std::int64_t>(saved.remainingMs, 0);
    anchorMs_ = nowMs;
    result_.reset();
    return true;
}

} // namespace pk
