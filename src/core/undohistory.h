#pragma once
// Undo and redo over whole values of a state: a step keeps the value from
// before it, so undoing restores everything the step touched, exactly.
// Plain C++; State needs only copies and ==.
#include <cstddef>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

template <class State>
class UndoHistory {
public:
    static constexpr std::size_t defaultLimit = 100;

    // current is the value before the first step; at most limit steps are
    // kept, the oldest dropped first.
    explicit UndoHistory(State current, std::size_t limit = defaultLimit)
        : current_(std::move(current)), limit_(limit)
    {
    }

    // A finished change: one step of its own. A value equal to the current
    // one is no step.
    void record(State now)
    {
        closeEdit();
        push(std::move(now));
    }

    // A change from an edit that goes on (typing into one box, named by
    // edit): joins the edit's step while that edit stays open.
    void recordEdit(State now, int edit)
    {
        if (openEdit_ == edit) {
            current_ = std::move(now);
            redo_.clear();
            return;
        }
        closeEdit();
        if (push(std::move(now)))
            openEdit_ = edit;
    }

    // The open edit is finished: the next typing starts a new step.
    void closeEdit() { openEdit_.reset(); }

    // Not a step: a part derived from the rest changed; the current step keeps it.
    void amend(State now) { current_ = std::move(now); }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

    // The value to show after undoing the last step; nothing when there is none.
    std::optional<State> undo() { return move(undo_, redo_); }
    std::optional<State> redo() { return move(redo_, undo_); }

    const State& current() const { return current_; }

private:
    bool push(State now)
    {
        if (now == current_)
            return false;
        undo_.push_back(std::exchange(current_, std::move(now)));
        if (undo_.size() > limit_)
            undo_.pop_front();
        redo_.clear();
        return true;
    }

    std::optional<State> move(std::deque<State>& from, std::deque<State>& to)
    {
        closeEdit();
        if (from.empty())
            return std::nullopt;
        to.push_back(std::exchange(current_, std::move(from.back())));
        from.pop_back();
        return current_;
    }

    State current_;
    std::size_t limit_;
    std::deque<State> undo_;
    std::deque<State> redo_;
    std::optional<int> openEdit_;
};
