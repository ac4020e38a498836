#pragma once
// The control token's comparison: its time depends only on the length of the
// expected secret, never on where a guess first differs or on its length.
#include <string_view>

namespace control {

bool sameSecret(std::string_view given, std::string_view expected);

} // namespace control
