/*
 * Pairs a map from id to answer with a deque of ids in the order they were first kept, and drops
 * the deque's front id once there are more than capacity.
 */
#include "core/replaywindow.h"

namespace control {

const RememberedAnswer* ReplayWindow::find(const std::string& id) const
{
    const auto found = answers_.find(id);
    return found == answers_.end() ? nullptr : &found->second;
}

void ReplayWindow::remember(const std::string& id, RememberedAnswer answer)
{
    if (capacity_ == 0)
        return;
    const auto [at, added] = answers_.insert_or_assign(id, std::move(answer));
    // Replacing the answer of an id already kept leaves its place in the order unchanged.
    if (!added)
        return;
    order_.push_back(id);
    if (order_.size() > capacity_) {
        answers_.erase(order_.front());
        order_.pop_front();
    }
}

} // namespace control
