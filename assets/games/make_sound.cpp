// Writes the top-up sound: a short bright coin chime, E6 struck and then B6,
// each with a fast attack and an exponential decay, as an 8-bit unsigned
// mono PCM WAV at 11025 samples per second with exactly 6903 bytes of sound.
// Run it with the output file as argument.
#include "wavwriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr std::uint32_t rate = 11025;
constexpr std::uint32_t samples = 6903;

struct Partial {
    double frequency;
    double amplitude;
};

struct Strike {
    double start;      // seconds
    double decay;      // seconds for the level to fall to 1/e
    Partial partials[3];
};

// E6 at once, B6 a moment later; each with its octave and a faint inharmonic ring.
constexpr Strike strikes[] = {
    {0.000, 0.060, {{1318.51, 0.55}, {2637.02, 0.18}, {3520.0, 0.05}}},
    {0.075, 0.180, {{1975.53, 0.60}, {3951.07, 0.16}, {2963.3, 0.06}}},
};

double level(double t)
{
    double sum = 0;
    for (const Strike& strike : strikes) {
        const double local = t - strike.start;
        if (local < 0)
            continue;
        const double attack = std::min(1.0, local / 0.002);
        const double envelope = attack * std::exp(-local / strike.decay);
        for (const Partial& partial : strike.partials)
            sum += partial.amplitude * envelope * std::sin(2 * std::numbers::pi * partial.frequency * local);
    }
    // A gentle fade over the last 40 ms so the sound ends on silence.
    const double end = static_cast<double>(samples) / rate;
    return sum * std::min(1.0, (end - t) / 0.040);
}

} // namespace

int main(int argc, char** argv)
{
    return wav::writeRecipe(argc, argv, rate, samples, level);
}
