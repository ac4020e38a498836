#include "core/controlcommand.h"

#include "core/jsonbody.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>

namespace control {

std::string Command::fingerprint() const
{
    std::string print = std::to_string(int(action)) + '/' + std::to_string(team) + '/' + std::to_string(amount) + '/';
    print += seconds ? std::to_string(*seconds) : std::string("-");
    return print + '/' + text;
}

std::string Refusal::json() const
{
    return "{\"error\":" + json::quoted(code) + ",\"message\":" + json::quoted(message) + '}';
}

namespace {

Refusal refusal(int status, std::string code, std::string message, std::string allow = {})
{
    return {status, std::move(code), std::move(message), std::move(allow)};
}

Refusal badField(std::string message)
{
    return refusal(400, "bad_request", std::move(message));
}

struct Route {
    std::string_view path;
    Action action;
};

constexpr std::array<Route, 11> routes{{
    {"/api/v1/state", Action::State},
    {"/api/v1/teams/1/add", Action::Add},
    {"/api/v1/teams/2/add", Action::Add},
    {"/api/v1/undo", Action::Undo},
    {"/api/v1/redo", Action::Redo},
    {"/api/v1/reset", Action::Reset},
    {"/api/v1/banner", Action::Banner},
    {"/api/v1/round/start", Action::RoundStart},
    {"/api/v1/round/pause", Action::RoundPause},
    {"/api/v1/round/resume", Action::RoundResume},
    {"/api/v1/round/end", Action::RoundEnd},
}};

std::optional<Action> route(std::string_view path)
{
    const auto found = std::find_if(routes.begin(), routes.end(), [&](const Route& r) { return r.path == path; });
    return found == routes.end() ? std::nullopt : std::optional<Action>(found->action);
}

// A whole number written in JSON, when it is one that fits; a fraction or an
// exponent is no whole number here, even 1.0 or 1e3.
std::optional<std::int64_t> wholeNumber(const json::Value& value)
{
    const std::string& t = value.text;
    if (value.kind != json::Value::Kind::Number || t.find_first_of(".eE") != std::string::npos)
        return std::nullopt;
    const bool negative = t.front() == '-';
    const std::string_view digits = std::string_view(t).substr(negative ? 1 : 0);
    // Anything longer is far out of every range here; keep it out of the sum.
    if (digits.size() > 15)
        return negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    std::int64_t n = 0;
    for (const char c : digits)
        n = n * 10 + (c - '0');
    return negative ? -n : n;
}

bool isNumber(const json::Value& value)
{
    return value.kind == json::Value::Kind::Number;
}

std::optional<Refusal> onlyFields(const json::Object& object, std::initializer_list<std::string_view> allowed)
{
    for (const auto& [name, value] : object.fields) {
        if (name == "requestId")
            continue;
        if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
            return badField("unknown field \"" + name + "\"");
    }
    return std::nullopt;
}

bool hasControlCharacter(std::string_view utf8)
{
    // U+0080..U+009F are C2 80..C2 9F in UTF-8.
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20 || c == 0x7F)
            return true;
        if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0)
            return true;
    }
    return false;
}

std::optional<Refusal> readFields(Command& command, const json::Object& object)
{
    switch (command.action) {
    case Action::State:
    case Action::Undo:
    case Action::Redo:
    case Action::RoundPause:
    case Action::RoundResume:
    case Action::RoundEnd:
        return onlyFields(object, {});
    case Action::Add: {
        if (auto refused = onlyFields(object, {"amount"}))
            return refused;
        const json::Value* amount = object.find("amount");
        if (!amount || !isNumber(*amount))
            return badField("\"amount\" must be a number");
        const auto n = wholeNumber(*amount);
        if (!n || *n < 1 || *n > maxAmount)
            return refusal(422, "out_of_range", "\"amount\" must be a whole number from 1 to 999999999");
        command.amount = *n;
        return std::nullopt;
    }
    case Action::Reset: {
        if (auto refused = onlyFields(object, {"confirm"}))
            return refused;
        const json::Value* confirm = object.find("confirm");
        if (!confirm || confirm->kind != json::Value::Kind::True)
            return badField("a reset needs {\"confirm\": true}");
        return std::nullopt;
    }
    case Action::Banner: {
        if (auto refused = onlyFields(object, {"text"}))
            return refused;
        const json::Value* text = object.find("text");
        if (!text || text->kind != json::Value::Kind::String)
            return badField("\"text\" must be a string");
        // The banner's box takes one line, as the host types it.
        if (hasControlCharacter(text->text))
            return refusal(422, "out_of_range", "\"text\" must be one line without control characters");
        command.text = text->text;
        return std::nullopt;
    }
    case Action::RoundStart: {
        if (auto refused = onlyFields(object, {"seconds"}))
            return refused;
        const json::Value* seconds = object.find("seconds");
        if (!seconds)
            return std::nullopt;
        if (!isNumber(*seconds))
            return badField("\"seconds\" must be a number");
        const auto n = wholeNumber(*seconds);
        if (!n || *n < pk::shortestLengthSeconds || *n > pk::longestLengthSeconds)
            return refusal(422, "out_of_range", "\"seconds\" must be a whole number from 10 to 5999");
        command.seconds = *n;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

std::optional<Refusal> readRequestId(Command& command, const json::Object& object)
{
    const json::Value* id = object.find("requestId");
    if (!id)
        return std::nullopt;
    if (id->kind != json::Value::Kind::String || id->text.empty() || id->text.size() > maxRequestIdBytes)
        return badField("\"requestId\" must be a string of 1 to 128 bytes");
    command.requestId = id->text;
    return std::nullopt;
}

} // namespace

std::variant<Command, Refusal> readCommand(std::string_view method, std::string_view path, std::string_view body)
{
    const std::optional<Action> action = route(path);
    if (!action)
        return refusal(404, "not_found", "no such endpoint");
    const bool asking = *action == Action::State;
    if (method != (asking ? "GET" : "POST"))
        return refusal(405, "method_not_allowed", asking ? "the state is read with GET" : "a change needs POST",
                       asking ? "GET" : "POST");
    const bool empty = body.find_first_not_of(" \t\r\n") == std::string_view::npos;
    if (asking && !empty)
        return badField("a GET takes no body");

    Command command;
    command.action = *action;
    command.team = path == "/api/v1/teams/2/add" ? 2 : path == "/api/v1/teams/1/add" ? 1 : 0;
    // No body is an empty object, for the commands that take no fields.
    const json::Reading reading = empty ? json::Reading{json::Object{}, {}} : json::readObject(body);
    if (!reading.object)
        return badField(reading.error);
    if (auto refused = readFields(command, *reading.object))
        return *refused;
    if (auto refused = readRequestId(command, *reading.object))
        return *refused;
    return command;
}

} // namespace control
