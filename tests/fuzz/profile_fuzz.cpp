// libFuzzer target: INI contents read and written with the profile-file rules.
// The input is "section \0 key \0 value \0 file" (missing parts are "set",
// "guess" and "5"). Reading never crashes and never returns more than the cap;
// a write that is accepted reads back the written value and changes nothing
// when repeated.
#include "core/profile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string_view nextPart(std::string_view& rest, std::string_view fallback)
{
    const std::size_t end = rest.find('\0');
    if (end == std::string_view::npos)
        return fallback;
    const std::string_view part = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return part;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A value that reads back as written: no blanks around it (reading drops
// them), not in matching quotes (reading drops those), within the cap.
bool readsBackAsWritten(std::string_view value)
{
    if (value.size() > 10240)
        return false;
    if (!value.empty() && (isBlank(value.front()) || isBlank(value.back())))
        return false;
    return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front());
}

[[noreturn]] void fault(const char* what, std::string_view section, std::string_view key, std::string_view value)
{
    std::fprintf(stderr, "%s: section \"%.*s\", key \"%.*s\", value \"%.*s\"\n", what, int(section.size()),
                 section.data(), int(key.size()), key.data(), int(value.size()), value.data());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const std::string_view section = nextPart(rest, "set");
    const std::string_view key = nextPart(rest, "guess");
    const std::string_view value = nextPart(rest, "5");
    const std::string_view file = rest;

    if (profile::readValue(file, section, key).size() > 10240)
        fault("read over the cap", section, key, value);
    const auto written = profile::withValue(file, section, key, value);
    if (!written)
        return 0;
    if (readsBackAsWritten(value) && profile::readValue(*written, section, key) != value)
        fault("written value does not read back", section, key, value);
    if (profile::withValue(*written, section, key, value) != written)
        fault("writing the same value again changed the file", section, key, value);
    return 0;
}
