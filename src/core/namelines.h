#pragma once
// Line breaking for lists of names: a line breaks between names, after the
// spaces or commas that part them, and inside a name only when the name
// alone is wider than a line. Chinese allows a break between any two
// characters, which splits names like "守护骑士" in half; here a name
// stays whole wherever it fits. Linear in the length of the text, however
// long a name is.
#include <cstddef>
#include <vector>

namespace namelines {

enum class Kind : unsigned char {
    Letter,    // part of a name
    Space,     // parts names; hangs past the line's end, never wraps alone
    Separator, // a comma between names: takes room, a line may break after it
};

// One character as the display shows it (a grapheme cluster).
struct Cluster {
    double advance = 0;
    Kind kind = Kind::Letter;
};

// One past the last cluster of the line that starts at first, for lines of
// the given width. A line holds at least one cluster; the spaces after its
// last name stay on it.
std::size_t lineEnd(const std::vector<Cluster>& clusters, std::size_t first, double width);

} // namespace namelines
