#pragma once
// The dice roller's throw: three six-sided dice, left to right.
#include "core/text.h"

#include <array>
#include <cstdint>

namespace dice {

using Faces = std::array<std::int32_t, 3>;

// What the dice show before the first throw.
inline constexpr Faces designFaces{1, 3, 6};

// One seeding from the tick, then one draw from 1 to 6 per die, left first.
Faces roll(text::Random& random, std::uint32_t tickMs);

} // namespace dice
