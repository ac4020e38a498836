// Writes the PK round's signal: two short beeps at A5 (880 Hz), 90 ms each
// with 60 ms between them, soft-edged so they never click, as an 8-bit
// unsigned mono PCM WAV at 11025 samples per second. Run it with the output
// file as argument.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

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
    std::vector<char> data(samples + samples % 2, '\x80');
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double v = std::clamp(level(static_cast<double>(i) / rate), -1.0, 1.0);
        data[i] = static_cast<char>(static_cast<std::uint8_t>(std::lround(128 + 127 * v)));
    }
    std::ofstream out(argv[1], std::ios::binary);
    out.write("RIFF", 4);
    put32(out, 4 + (8 + 16) + (8 + static_cast<std::uint32_t>(data.size())));
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, rate);
    put32(out, rate); // bytes per second
    put16(out, 1);    // block alignment
    put16(out, 8);    // bits per sample
    out.write("data", 4);
    put32(out, samples);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
