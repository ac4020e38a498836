// libFuzzer target for a control request's body: the JSON reader and the
// command checks give any bytes a clear outcome, and whatever they accept
// keeps the promises the program relies on.
#include "core/controlcommand.h"
#include "core/jsonbody.h"

#include <array>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

constexpr std::array<std::string_view, 8> paths = {
    "/api/v1/teams/1/add", "/api/v1/teams/2/add", "/api/v1/banner", "/api/v1/reset",
    "/api/v1/round/start", "/api/v1/undo", "/api/v1/state", "/api/v1/nowhere",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the endpoint; the rest is the body.
    const std::string_view path = paths[data[0] % paths.size()];
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);

    const json::Reading reading = json::readObject(body);
    require(reading.object.has_value() == reading.error.empty());
    if (reading.object) {
        std::set<std::string> names;
        for (const auto& [name, value] : reading.object->fields) {
            require(names.insert(name).second);
            // What was read writes out and reads back the same.
            if (value.kind == json::Value::Kind::String) {
                const json::Reading again = json::readObject("{\"v\":" + json::quoted(value.text) + "}");
                require(again.object && again.object->find("v")->text == value.text);
            }
        }
    }

    const auto read = control::readCommand(path == "/api/v1/state" ? "GET" : "POST", path, body);
    if (const auto* refused = std::get_if<control::Refusal>(&read)) {
        require(refused->status == 400 || refused->status == 404 || refused->status == 422);
        require(json::readObject(refused->json()).object.has_value());
        return 0;
    }
    const auto& command = std::get<control::Command>(read);
    require(command.requestId.size() <= control::maxRequestIdBytes);
    switch (command.action) {
    case control::Action::Add:
        require(command.amount >= 1 && command.amount <= control::maxAmount);
        require(command.team == 1 || command.team == 2);
        break;
    case control::Action::Banner:
        for (const char c : command.text)
            require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        break;
    case control::Action::RoundStart:
        require(!command.seconds || (*command.seconds >= pk::shortestLengthSeconds && *command.seconds <= pk::longestLengthSeconds));
        break;
    default:
        break;
    }
    return 0;
}
