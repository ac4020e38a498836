// Writes the top-up sound: a short bright coin chime, E6 struck and then B6,
// each with a fast attack and an exponential decay, as an 8-bit unsigned
// mono PCM WAV at 11025 samples per second with exactly 6903 bytes of sound.
// Run it with the output file as argument.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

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

void put16(std::ofstream& out, std::uint16_t v)
{
    const char bytes[] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output.wav>\n", argv[0]);
        return 2;
    }
    std::vector<char> data(samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double v = std::clamp(level(static_cast<double>(i) / rate), -1.0, 1.0);
        data[i] = static_cast<char>(static_cast<std::uint8_t>(std::lround(128 + 127 * v)));
    }
    // RIFF pads an odd chunk to an even length; the pad byte is counted in
    // the RIFF size but not in the data chunk's own size.
    const bool pad = samples % 2 != 0;
    std::ofstream out(argv[1], std::ios::binary);
    out.write("RIFF", 4);
    put32(out, 4 + (8 + 16) + (8 + samples + (pad ? 1 : 0)));
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);                 // PCM
    put16(out, 1);                 // mono
    put32(out, rate);
    put32(out, rate);              // bytes per second
    put16(out, 1);                 // block alignment
    put16(out, 8);                 // bits per sample
    out.write("data", 4);
    put32(out, samples);
    out.write(data.data(), samples);
    if (pad)
        out.put('\0');
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
