#include "skin/colour.h"

#include <algorithm>
#include <cmath>

namespace skin {

namespace {

std::uint8_t channel(double value)
{
    return std::uint8_t(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

Rgb fromHsl(double hue, double saturation, double lightness)
{
    const double chroma = (1.0 - std::abs(2.0 * lightness - 1.0)) * saturation;
    const double sector = hue / 60.0;
    const double second = chroma * (1.0 - std::abs(std::fmod(sector, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    switch (int(sector)) {
    case 0: r = chroma; g = second; break;
    case 1: r = second; g = chroma; break;
    case 2: g = chroma; b = second; break;
    case 3: g = second; b = chroma; break;
    case 4: r = second; b = chroma; break;
    default: r = chroma; b = second; break;
    }
    const double base = lightness - chroma / 2.0;
    return {channel(r + base), channel(g + base), channel(b + base)};
}

} // namespace

double saturationFactor(std::int32_t value)
{
    if (value <= 0)
        return 1.0;
    return std::exp2((std::min(value, 10) - 5) / 3.0);
}

double brightened(double lightness, std::int32_t value)
{
    if (value <= 0)
        return lightness;
    const int steps = std::min(value, 10) - 5;
    if (steps < 0)
        return lightness * std::exp2(steps / 12.5);
    return lightness + steps / 10.0 * lightness * (1.0 - lightness);
}

Rgb turn(const Hsl& colour, const Adjustment& adjustment)
{
    // In 64 bits: the hue argument may be any 32-bit value.
    const double hue = double(((std::int64_t(colour.hue) + adjustment.hue) % 360 + 360) % 360);
    const double saturation = std::min(1.0, colour.saturation / 1000.0 * saturationFactor(adjustment.saturation));
    const double lightness = brightened(std::min(1.0, colour.lightness / 1000.0), adjustment.brightness);
    return fromHsl(hue, saturation, lightness);
}

} // namespace skin
