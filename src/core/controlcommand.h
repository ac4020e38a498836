#pragma once
// The commands other programs may send to the tally, read from a request's
// method, path and JSON body and checked before anything acts on them:
//   GET  /api/v1/state
//   POST /api/v1/teams/{1|2}/add   {"amount": 1..999999999}
//   POST /api/v1/undo, /redo
//   POST /api/v1/reset             {"confirm": true}
//   POST /api/v1/banner            {"text": "..."}
//   POST /api/v1/round/start       {"seconds": 10..5999} (optional), /pause, /resume, /end
// Every POST may carry "requestId" (see replaywindow.h).
#include "core/pkround.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace control {

enum class Action { State, Add, Undo, Redo, Reset, Banner, RoundStart, RoundPause, RoundResume, RoundEnd };

struct Command {
    Action action = Action::State;
    int team = 0; // Add: 1 (lollipop) or 2 (duck)
    std::int64_t amount = 0; // Add
    std::string text; // Banner, UTF-8 without control characters
    std::optional<std::int64_t> seconds; // RoundStart, when given
    std::string requestId; // empty when none was given

    // Everything that makes two commands the same request, the id aside.
    std::string fingerprint() const;
};

struct Refusal {
    int status = 400;
    std::string code; // a stable word for programs: "bad_request", "out_of_range", ...
    std::string message; // one sentence for the person writing the script
    std::string allow; // for 405: the method the path takes

    // {"error":code,"message":message}
    std::string json() const;
};

constexpr std::int64_t maxAmount = 999'999'999;
constexpr std::size_t maxRequestIdBytes = 128;

// path is the request target's path (no query); body may be empty where the
// command takes no fields.
std::variant<Command, Refusal> readCommand(std::string_view method, std::string_view path, std::string_view body);

} // namespace control
