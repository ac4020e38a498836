#pragma once
// One timed PK round between the two teams. Time is handed in as monotonic
// milliseconds and the time left is computed from the moment the round (or
// its last resume) began, so it never drifts however late the ticks come.
// Totals are the tally's byte texts, read as text::number reads them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pk {

constexpr int defaultLengthSeconds = 5 * 60;
constexpr int shortestLengthSeconds = 10;
constexpr int longestLengthSeconds = 99 * 60 + 59;
// The stretch before zero that the clock marks.
constexpr std::int64_t finalStretchMs = 10'000;

// A length as the host types it: "m:ss" or "mm:ss", or whole minutes ("5").
// ASCII only; spaces around it are ignored. Empty when it is no length or
// lies outside 0:10..99:59.
std::optional<int> parseLength(std::string_view typed);
// "5:00", "0:09", "99:59": minutes unpadded, seconds in two digits.
std::string clockText(int seconds);

enum class Phase { Ready, Running, Paused, Ended };
enum class Winner { Lollipop, Duck, Draw };

// The larger total wins; totals equal as the tally compares reals are a draw.
Winner winnerOf(std::string_view lollipopTotal, std::string_view duckTotal);

struct Result {
    Winner winner = Winner::Draw;
    // The totals as the tally showed them when the round ended.
    std::string lollipopTotal;
    std::string duckTotal;
    int lengthSeconds = defaultLengthSeconds;
    // Time the round ran, pauses left out.
    std::int64_t playedMs = 0;
    // Ended by the host before zero.
    bool endedEarly = false;

    bool operator==(const Result&) const = default;
};

class Round {
public:
    // What the crash-safe copy keeps of a round under way.
    struct Saved {
        Phase phase = Phase::Running;
        int lengthSeconds = defaultLengthSeconds;
        std::int64_t remainingMs = 0;

        bool operator==(const Saved&) const = default;
    };

    Phase phase() const { return phase_; }
    int lengthSeconds() const { return lengthSeconds_; }
    // False, changing nothing, while a round is under way (running or
    // paused) or when the length lies outside 0:10..99:59.
    bool setLength(int seconds);

    // Each is false, changing nothing, where it does not apply: start from
    // Ready or Ended, pause a running round, resume a paused one.
    bool start(std::int64_t nowMs);
    bool pause(std::int64_t nowMs);
    bool resume(std::int64_t nowMs);
    // Ends a running or paused round now (early, unless its time is up).
    std::optional<Result> end(std::int64_t nowMs, std::string_view lollipopTotal,
                              std::string_view duckTotal);
    // Ends a running round whose time is up; nothing otherwise. Run on every tick.
    std::optional<Result> endIfTimeUp(std::int64_t nowMs, std::string_view lollipopTotal,
                                      std::string_view duckTotal);

    // The length before the first round; what was left at the end once a
    // round ended; otherwise what is left, never below 0.
    std::int64_t remainingMs(std::int64_t nowMs) const;
    // Rounded up, so the clock shows the whole length at the start and 0:00
    // only once the time is up.
    int remainingSeconds(std::int64_t nowMs) const;
    // Under way with 10 seconds or less left.
    bool inFinalStretch(std::int64_t nowMs) const;

    // The last round's result, from its end until the next start.
    const std::optional<Result>& result() const { return result_; }

    // With the lock on, adds do nothing from a round's end to the next start.
    void setLockAfterEnd(bool on) { lockAfterEnd_ = on; }
    bool lockAfterEnd() const { return lockAfterEnd_; }
    bool addsLocked() const { return lockAfterEnd_ && phase_ == Phase::Ended; }

    // Empty unless a round is under way.
    std::optional<Saved> save(std::int64_t nowMs) const;
    // A round under way again, going on from nowMs with the time it had left.
    // Running with nothing left ends at the next endIfTimeUp. False, changing
    // nothing, for a phase other than Running or Paused or a length or time
    // out of range (a damaged copy).
    bool restore(const Saved& saved, std::int64_t nowMs);

private:
    Result finish(std::int64_t nowMs, std::string_view lollipopTotal, std::string_view duckTotal);

    Phase phase_ = Phase::Ready;
    int lengthSeconds_ = defaultLengthSeconds;
    // While running: the time left at anchorMs_. While paused: the time left.
    std::int64_t leftAtAnchorMs_ = 0;
    std::int64_t anchorMs_ = 0;
    std::optional<Result> result_;
    bool lockAfterEnd_ = false;
};

} // namespace pk
