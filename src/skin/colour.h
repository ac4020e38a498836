#pragma once
// The theming engine's colour transform, in plain C++: a description colour
// turned by the three slider values and given as 8-bit RGB.
//
// - hue: degrees added to the colour's hue, any sign, taken modulo 360;
// - saturation 1..10: the colour's saturation times 2^((v - 5) / 2.5), at most
//   full: 1 fades to a third, 5 keeps it, 10 is four times as vivid;
// - brightness 1..10: a factor f = 2^((v - 5) / 10) (0.76 at 1, 1.41 at 10) on
//   lightness: below 1 the lightness is multiplied by f, above 1 the distance
//   to white is divided by it. So dimming keeps black, lifting keeps white,
//   and the order of all lightnesses is kept: text stays darker than its
//   background.
// - 0 for saturation or brightness keeps the description's value (as does 5).
// The curves are geometric so that each step of a slider looks the same size.
#include "skin/description.h"

#include <cstdint>

namespace skin {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct Adjustment {
    std::int32_t hue = 0;
    std::int32_t saturation = 0; // 0 keeps, 1..10 scales; values beyond 10 count as 10
    std::int32_t brightness = 0; // as saturation
    bool operator==(const Adjustment&) const = default;
};

double saturationFactor(std::int32_t value);
double brightnessFactor(std::int32_t value);

// colour turned by adjustment, as 8-bit RGB (rounded).
Rgb turn(const Hsl& colour, const Adjustment& adjustment);

} // namespace skin
