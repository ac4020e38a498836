#include "core/secret.h"

#include <cstddef>

namespace control {

bool sameSecret(std::string_view given, std::string_view expected)
{
    // Every byte of the expected secret is looked at, against the guess's byte
    // or a zero past its end; the lengths are folded in at the end.
    unsigned difference = given.size() == expected.size() ? 0u : 1u;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const unsigned char g = i < given.size() ? static_cast<unsigned char>(given[i]) : 0;
        difference |= unsigned(g ^ static_cast<unsigned char>(expected[i]));
    }
    // An empty secret would let everyone in.
    return difference == 0 && !expected.empty();
}

} // namespace control
