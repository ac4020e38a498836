#pragma once
// The crash-safe copy of the tally as bytes: a fixed first line, the format's
// version, whether the program that wrote it ended cleanly, the fields as
// length-prefixed bytes and a CRC-32 over everything before it. The first two
// lines stay as they are in every later version, so an older program can
// recognise a newer file and leave it alone.
#include <string>
#include <string_view>
#include <vector>

namespace tallyfile {

constexpr int version = 1;

struct Saved {
    // True once the program that wrote it ended cleanly.
    bool closed = false;
    // Byte texts, any bytes, in an order the writer and reader agree on.
    std::vector<std::string> fields;

    bool operator==(const Saved&) const = default;
};

std::string encode(const Saved& saved);

enum class Outcome {
    Read,
    // Not ours, cut short, altered or empty.
    Damaged,
    // Written by a later version of the format.
    Newer,
};

struct Decoded {
    Outcome outcome = Outcome::Damaged;
    Saved saved; // only when outcome is Read
};

Decoded decode(std::string_view bytes);

} // namespace tallyfile
