#include "wavwriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

namespace wav {

namespace {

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

int writeRecipe(int argc, char** argv, std::uint32_t rate, std::uint32_t count, double (*level)(double))
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output.wav>\n", argv[0]);
        return 2;
    }
    // RIFF pads an odd chunk to an even length; the pad byte is counted in
    // the RIFF size but not in the data chunk's own size.
    std::vector<char> data(count + count % 2, '\0');
    for (std::uint32_t i = 0; i < count; ++i) {
        const double v = std::clamp(level(static_cast<double>(i) / rate), -1.0, 1.0);
        data[i] = static_cast<char>(static_cast<std::uint8_t>(std::lround(128 + 127 * v)));
    }
    std::ofstream out(argv[1], std::ios::binary);
    out.write("RIFF", 4);
    put32(out, 4 + (8 + 16) + (8 + static_cast<std::uint32_t>(data.size())));
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);    // PCM
    put16(out, 1);    // mono
    put32(out, rate);
    put32(out, rate); // bytes per second
    put16(out, 1);    // block alignment
    put16(out, 8);    // bits per sample
    out.write("data", 4);
    put32(out, count);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

} // namespace wav
