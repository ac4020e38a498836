#pragma once
// The skin description the program hands the theming engine: the committed
// vorlix.she, made by make_description.cpp, as a byte array in the program.
#include <span>

namespace assets {

std::span<const unsigned char> skinDescription();

} // namespace assets
