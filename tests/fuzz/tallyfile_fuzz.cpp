// libFuzzer target: the crash-safe tally file. Any bytes decode without a
// crash, and a file that reads writes back the same; a tally made from the
// input (first byte: closed or not, then fields split at NUL bytes) reads back
// as written, and the same file cut short or with one byte changed never reads
// as a different tally.
#include "core/tallyfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

tallyfile::Saved tallyFrom(std::string_view input)
{
    tallyfile::Saved saved;
    saved.closed = !input.empty() && (input.front() & 1);
    if (!input.empty())
        input.remove_prefix(1);
    while (!input.empty() && saved.fields.size() < 64) {
        const std::size_t end = input.find('\0');
        saved.fields.emplace_back(input.substr(0, end));
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(end + 1);
    }
    return saved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const tallyfile::Decoded raw = tallyfile::decode(input);
    if (raw.outcome == tallyfile::Outcome::Read && tallyfile::decode(tallyfile::encode(raw.saved)).saved != raw.saved)
        fault("a file that reads does not write back the same tally");

    const tallyfile::Saved saved = tallyFrom(input);
    const std::string file = tallyfile::encode(saved);
    const tallyfile::Decoded back = tallyfile::decode(file);
    if (back.outcome != tallyfile::Outcome::Read || back.saved != saved)
        fault("a written tally does not read back");

    // Damage where the input says: a cut, or one byte changed.
    if (size >= 4 && !file.empty()) {
        const std::size_t at = (std::size_t(data[1]) << 8 | data[2]) % file.size();
        std::string damaged = file;
        if (data[3] & 1)
            damaged.resize(at);
        else
            damaged[at] = char(damaged[at] ^ (data[3] | 1));
        const tallyfile::Decoded read = tallyfile::decode(damaged);
        if (read.outcome == tallyfile::Outcome::Read && read.saved != saved)
            fault("a damaged file reads as another tally");
    }
    return 0;
}
