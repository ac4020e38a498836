/*
 * Holds one TallyState and sends every edit through change(), which builds the next state from a
 * copy, ignores edits that change nothing, relabels gap-only edits and calls each listener
 * registered at that moment. Listeners live in a shared block; each Listening holds a weak
 * reference and its id, so it can remove itself whether or not the model still exists. Totals are
 * parsed with text::number and written back with text::ofReal.
 */
#include "core/tallymodel.h"

#include "core/gb18030.h"
#include "core/text.h"

#include <algorithm>
#include <cmath>

namespace tally {

namespace {

std::string bytes(std::u16string_view text)
{
    // GB18030 needs at most four bytes per UTF-16 unit; a failed encoding leaves the text empty.
    std::string out(4 * text.size(), '\0');
    out.resize(gb18030::encode(text, out.data()).value_or(0));
    return out;
}

std::string& totalOf(TallyState& state, Team team)
{
    return team == Team::Lollipop ? state.lollipopTotal : state.duckTotal;
}

} // namespace

std::vector<std::string> toFields(const TallyState& state)
{
    std::vector<std::string> texts;
    for (Field field : fields)
        texts.push_back(state.*field);
    return texts;
}

std::optional<TallyState> fromFields(const std::vector<std::string>& texts)
{
    if (texts.size() != std::size(fields))
        return std::nullopt;
    TallyState state;
    for (std::size_t i = 0; i < texts.size(); ++i)
        state.*fields[i] = texts[i];
    return state;
}

bool sameApartFromGap(TallyState a, const TallyState& b)
{
    // a is a copy, so taking b's gap changes neither caller's state.
    a.gap = b.gap;
    return a == b;
}

const std::string& membersCaption()
{
    // Encoded once, on the first call.
    static const std::string caption = bytes(u" 队 员 ");
    return caption;
}

struct Model::Listeners {
    std::vector<std::pair<int, Listener>> entries;
    int nextId = 0;
};

Model::Listening& Model::Listening::operator=(Listening&& other) noexcept
{
    // A self-move would otherwise remove its own entry and end up registered nowhere.
    if (this != &other) {
        // The registration this object held goes first; other's weak reference is moved out, so
        // its destructor removes nothing.
        leave();
        listeners_ = std::move(other.listeners_);
        id_ = other.id_;
    }
    return *this;
}

void Model::Listening::leave()
{
    if (const auto listeners = listeners_.lock())
        std::erase_if(listeners->entries, [id = id_](const auto& entry) { return entry.first == id; });
    listeners_.reset();
}

Model::Model()
    : listeners_(std::make_shared<Listeners>())
{
    state_.lollipopName = state_.duckName = membersCaption();
}

Model::Listening Model::listen(Listener listener) const
{
    Listening listening;
    listening.listeners_ = listeners_;
    // Ids only grow, so an old Listening never removes a newer entry.
    listening.id_ = listeners_->nextId++;
    listeners_->entries.emplace_back(listening.id_, std::move(listener));
    return listening;
}

bool Model::add(Team team, double amount)
{
    if (addsAllowed && !addsAllowed())
        return false;
    TallyState next = state_;
    std::string& total = totalOf(next, team);
    // An empty total reads as 0: adding 10 to "" gives "10". The gap is left for refreshGap.
    total = text::ofReal(text::number(total) + amount);
    change(std::move(next), Change::Step);
    return true;
}

bool Model::customAdd(Team team, std::string_view typedAmount)
{
    if (addsAllowed && !addsAllowed())
        return false;
    TallyState next = state_;
    std::string& total = totalOf(next, team);
    total = text::ofReal(text::number(typedAmount) + text::number(total));
    // Only the duck's custom add sets the gap here, signed: totals 100 and 30 give "70", and 30
    // and 100 give "-70".
    if (team == Team::Duck)
        next.gap = text::ofReal(text::number(next.lollipopTotal) - text::number(next.duckTotal));
    change(std::move(next), Change::Step);
    return true;
}

void Model::refreshGap()
{
    // Once a second: usually the gap is already right, and the state, member
    // lists and all, is not copied for nothing.
    std::string gap = text::ofReal(std::fabs(text::number(state_.lollipopTotal) - text::number(state_.duckTotal)));
    if (gap == state_.gap)
        return;
    TallyState next = state_;
    next.gap = std::move(gap);
    change(std::move(next), Change::Step);
}

void Model::setTeams(std::string_view lollipopName, std::string_view duckName)
{
    TallyState next = state_;
    next.lollipopName = lollipopName;
    next.duckName = duckName;
    change(std::move(next), Change::Step);
}

void Model::reset()
{
    TallyState next = state_;
    next.lollipopTotal.clear();
    next.duckTotal.clear();
    next.lollipopMembers.clear();
    next.duckMembers.clear();
    next.lollipopName = next.duckName = membersCaption();
    change(std::move(next), Change::Step);
}

void Model::type(Field field, std::string text)
{
    TallyState next = state_;
    next.*field = std::move(text);
    change(std::move(next), Change::Typing);
}

void Model::set(const TallyState& state)
{
    change(state, Change::Step);
}

void Model::change(TallyState next, Change kind)
{
    // An edit that leaves the state equal is not reported.
    if (next == state_)
        return;
    // This also turns a typed edit of the gap box alone into GapOnly.
    if (sameApartFromGap(next, state_))
        kind = Change::GapOnly;
    state_ = std::move(next);
    // A listener may join or leave while hearing of a change: one that left
    // is not called, one that joined hears of the next change.
    auto& entries = listeners_->entries;
    // Ids are copied first because a listener's call may add or erase entries and invalidate
    // iterators.
    std::vector<int> ids;
    for (const auto& entry : entries)
        ids.push_back(entry.first);
    for (int id : ids) {
        const auto found = std::find_if(entries.begin(), entries.end(), [id](const auto& entry) { return entry.first == id; });
        // The listener is copied before it is called, since the call may erase its own entry.
        if (found != entries.end())
            Listener(found->second)(state_, kind);
    }
}

} // namespace tally
