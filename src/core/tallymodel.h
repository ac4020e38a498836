#pragma once
// The tally's state and every change the host can make to it, with the
// program's number rules: totals are read as C's atof reads them and written
// as "%.13g". Whoever changes it (the tally's buttons and boxes, undo, the
// restored copy, another program), each change is reported once to every
// listener, with the new state and its kind.
#include "core/tallystate.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

enum class Team { Lollipop, Duck };

// The fixed captions over the totals.
inline constexpr std::u16string_view lollipopTitle = u"棒棒糖队";
inline constexpr std::u16string_view duckTitle = u"小黄鸭队";

// As many characters as the host may type into a total or the gap.
inline constexpr int totalTypingLimit = 6;
// As many characters (UTF-16 units) as the host may type or paste into a
// member list: thousands of names. Each key lays a list's line out again
// whole; at a pasted megabyte that took a second a key.
inline constexpr int membersTypingLimit = 20'000;

// " 队 员 ": the member lists' caption at the start and after a reset.
const std::string& membersCaption();

enum class Change {
    // A button, undo, or a state put in whole.
    Step,
    // The host typed into a box.
    Typing,
    // Only the gap changed (its refresh); it follows from the totals.
    GapOnly,
};

class Model {
    struct Listeners;

public:
    using Listener = std::function<void(const TallyState&, Change)>;

    // A listener's place among the model's: it leaves when this ends, also
    // after the model ended.
    class Listening {
    public:
        Listening() = default;
        Listening(Listening&& other) noexcept = default;
        Listening& operator=(Listening&& other) noexcept;
        ~Listening() { leave(); }
        void leave();

    private:
        friend class Model;
        std::weak_ptr<Listeners> listeners_;
        int id_ = 0;
    };

    // Empty totals, gap and member lists under the members' caption.
    Model();

    const TallyState& state() const { return state_; }

    // Every later change is reported to listener while the result is kept.
    [[nodiscard]] Listening listen(Listener listener) const;

    // Asked before each add and custom add; an add it refuses changes nothing
    // and returns false.
    std::function<bool()> addsAllowed;

    // total := total + amount (the quick adds and any amount from outside).
    bool add(Team team, double amount);
    // The custom adds: total := amount + total, amount as typed. The duck's
    // also writes the signed gap, lollipop minus duck, until the next refresh.
    bool customAdd(Team team, std::string_view typedAmount);
    // The gap refresh: the size of the difference.
    void refreshGap();
    // "设置队伍": the captions over the member lists.
    void setTeams(std::string_view lollipopName, std::string_view duckName);
    // "重新开始": totals and member lists emptied, captions back; the gap stays.
    void reset();
    // The host typed text into the box of field.
    void type(Field field, std::string text);
    // The whole state at once (undo, a restored copy).
    void set(const TallyState& state);

private:
    void change(TallyState next, Change kind);

    TallyState state_;
    std::shared_ptr<Listeners> listeners_;
};

} // namespace tally
