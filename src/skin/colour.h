#pragma once
// The theming engine's colour transform, in plain C++: a description colour
// turned by the three slider values and given as 8-bit RGB.
//
// - hue: degrees added to the colour's hue, any sign, taken modulo 360;
// - saturation 1..10: the colour's saturation times 2^((v - 5) / 3), at most
//   full: 1 fades to 0.4 of it, 5 keeps it, 10 is 3.2 times as vivid;
// - brightness 1..10: below 5 the lightness L is multiplied by
//   2^((v - 5) / 12.5) (0.8 at 1), so everything dims and text gets darker
//   with its background; above 5 it gains (v - 5) / 10 * L * (1 - L), so
//   light surfaces turn whiter and mid tones lift while dark text stays dark
//   (0.16 becomes 0.23 at 10). Both keep the order of lightnesses: text stays
//   darker than its background.
// - 0 for saturation or brightness keeps the description's value (as does 5).
// Saturation steps geometrically, so each step of the slider looks the same size.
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
// A lightness (0..1) after the brightness value.
double brightened(double lightness, std::int32_t value);

// colour turned by adjustment, as 8-bit RGB (rounded).
Rgb turn(const Hsl& colour, const Adjustment& adjustment);

// Relative luminance (0 black .. 1 white) and the contrast ratio of two
// colours (1 .. 21), as accessibility guidelines define them.
double luminance(const Rgb& colour);
double contrast(const Rgb& one, const Rgb& other);

// colour turned by adjustment, then made lighter or darker (its hue and
// saturation kept) as little as brings its luminance to the bound.
Rgb turnNoDarkerThan(const Hsl& colour, const Adjustment& adjustment, double minimumLuminance);
Rgb turnNoLighterThan(const Hsl& colour, const Adjustment& adjustment, double maximumLuminance);

} // namespace skin
