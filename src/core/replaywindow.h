#pragma once
// Remembers the answers to the last requests that carried a request id, so a
// request sent again (a button deck or a bot retrying after a lost answer)
// gets the first answer instead of counting twice.
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>

namespace control {

struct RememberedAnswer {
    std::string fingerprint; // of the command that was run (Command::fingerprint)
    int status = 200;
    std::string body;
};

class ReplayWindow {
public:
    explicit ReplayWindow(std::size_t capacity = 1000) : capacity_(capacity) {}

    // The answer given to id, while it is among the last `capacity` ids; null otherwise.
    const RememberedAnswer* find(const std::string& id) const;
    // Keeps answer for id; the oldest id goes once more than `capacity` are kept.
    void remember(const std::string& id, RememberedAnswer answer);

    std::size_t size() const { return answers_.size(); }

private:
    std::size_t capacity_;
    std::unordered_map<std::string, RememberedAnswer> answers_;
    std::deque<std::string> order_; // oldest first
};

} // namespace control
