// Writes the PK round's signal: two short beeps at A5 (880 Hz), 90 ms each
// with 60 ms between them, soft-edged so they never click, as an 8-bit
// unsigned mono PCM WAV at 11025 samples per second. Run it with the output
// file as argument.
#include "wavwriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr std::uint32_t rate = 11025;
constexpr double beep = 0.090;
constexpr double gap = 0.060;
constexpr double edge = 0.008;
constexpr std::uint32_t samples = static_cast<std::uint32_t>((2 * beep + gap) * rate);

double level(double t)
{
    const double local = t < beep ? t : t - beep - gap;
    if (local < 0 || local > beep)
        return 0;
    const double envelope = std::min({1.0, local / edge, (beep - local) / edge});
    return 0.6 * envelope * std::sin(2 * std::numbers::pi * 880.0 * local);
}

} // namespace

int main(int argc, char** argv)
{
    return wav::writeRecipe(argc, argv, rate, samples, level);
}
