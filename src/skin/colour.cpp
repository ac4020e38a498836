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

namespace {

struct Turned {
    double hue;
    double saturation;
    double lightness;
};

Turned turned(const Hsl& colour, const Adjustment& adjustment)
{
    // In 64 bits: the hue argument may be any 32-bit value.
    const double hue = double(((std::int64_t(colour.hue) + adjustment.hue) % 360 + 360) % 360);
    const double saturation = std::min(1.0, colour.saturation / 1000.0 * saturationFactor(adjustment.saturation));
    const double lightness = brightened(std::min(1.0, colour.lightness / 1000.0), adjustment.brightness);
    return {hue, saturation, lightness};
}

double linear(std::uint8_t channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// The colour at the lightness between low and high nearest to from (one of
// them) whose luminance passes: luminance grows with lightness, so the
// search halves the interval.
template <class Passes>
Rgb nearestPassing(const Turned& colour, double low, double high, bool fromLow, Passes passes)
{
    const auto at = [&](double lightness) { return fromHsl(colour.hue, colour.saturation, lightness); };
    if (passes(luminance(at(fromLow ? low : high))))
        return at(fromLow ? low : high);
    for (int step = 0; step < 24; ++step) {
        const double middle = (low + high) / 2;
        if (passes(luminance(at(middle))) == fromLow)
            high = middle;
        else
            low = middle;
    }
    return at(fromLow ? high : low);
}

} // namespace

Rgb turn(const Hsl& colour, const Adjustment& adjustment)
{
    const Turned t = turned(colour, adjustment);
    return fromHsl(t.hue, t.saturation, t.lightness);
}

double luminance(const Rgb& colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double contrast(const Rgb& one, const Rgb& other)
{
    const double a = luminance(one);
    const double b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb turnNoDarkerThan(const Hsl& colour, const Adjustment& adjustment, double minimum)
{
    const Turned t = turned(colour, adjustment);
    return nearestPassing(t, t.lightness, 1.0, true, [minimum](double l) { return l >= minimum; });
}

Rgb turnNoLighterThan(const Hsl& colour, const Adjustment& adjustment, double maximum)
{
    const Turned t = turned(colour, adjustment);
    return nearestPassing(t, 0.0, t.lightness, false, [maximum](double l) { return l <= maximum; });
}

} // namespace skin
