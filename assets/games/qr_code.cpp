/*
 * Turns a short text into the 25 x 25 module grid of a version 2-M QR code. encode first draws
 * every function pattern through Symbol::set, which also flags those modules as reserved. Next,
 * codewords packs the text into 28 data bytes and appends 16 Reed-Solomon bytes. Finally,
 * placeData writes those bits into the unreserved modules and applies mask 0. The drawing must
 * come before placing, because placeData finds the free modules only through the function flags.
 */
#include "qr_code.h"

#include <cstdint>
#include <cstdlib>

namespace qr {
namespace {

constexpr int version = 2;
constexpr int size = 17 + 4 * version;     // 25 modules
constexpr int dataCodewords = 28;          // version 2-M: one block of 28 + 16
constexpr int eccCodewords = 16;
constexpr int eccFormatBits = 0;           // level M
constexpr int mask = 0;                    // (row + column) even

using Grid = std::vector<std::vector<bool>>;

// dark holds each module's colour, indexed [y][x]. function marks modules that data must not
// overwrite.
struct Symbol {
    Grid dark = Grid(size, std::vector<bool>(size, false));
    Grid function = Grid(size, std::vector<bool>(size, false));

    void set(int x, int y, bool isDark)
    {
        dark[y][x] = isDark;
        function[y][x] = true;
    }
};

// Multiplication in GF(256) modulo x^8 + x^4 + x^3 + x^2 + 1.
std::uint8_t multiply(std::uint8_t x, std::uint8_t y)
{
    // Shift-and-add from y's top bit. Each step doubles z and, when the doubling carries into bit
    // 8, XORs 0x11D to fold it back. It then adds x when bit i of y is set.
    int z = 0;
    for (int i = 7; i >= 0; --i) {
        z = (z << 1) ^ ((z >> 7) * 0x11D);
        z ^= ((y >> i) & 1) * x;
    }
    return static_cast<std::uint8_t>(z);
}

// Reed-Solomon error correction codewords of the data.
std::vector<std::uint8_t> errorCorrection(const std::vector<std::uint8_t>& data)
{
    // Builds the generator polynomial's coefficients, highest degree first with the leading 1 left
    // implicit. It multiplies in (x - 2^i) for each i from 0 to 15.
    std::vector<std::uint8_t> divisor(eccCodewords, 0);
    divisor.back() = 1;
    std::uint8_t root = 1;
    for (int i = 0; i < eccCodewords; ++i) {
        for (int j = 0; j < eccCodewords; ++j) {
            divisor[j] = multiply(divisor[j], root);
            if (j + 1 < eccCodewords)
                divisor[j] ^= divisor[j + 1];
        }
        root = multiply(root, 0x02);
    }
    std::vector<std::uint8_t> remainder(eccCodewords, 0);
    // Polynomial long division of the data by the generator; the remainder left over is the error
    // correction.
    for (const std::uint8_t byte : data) {
        const std::uint8_t factor = byte ^ remainder.front();
        remainder.erase(remainder.begin());
        remainder.push_back(0);
        for (int i = 0; i < eccCodewords; ++i)
            remainder[i] ^= multiply(divisor[i], factor);
    }
    return remainder;
}

std::vector<std::uint8_t> codewords(const std::string& text)
{
    std::vector<bool> bits;
    const auto append = [&bits](unsigned value, int count) {
        for (int i = count - 1; i >= 0; --i)
            bits.push_back(((value >> i) & 1) != 0);
    };
    append(0b0100, 4);                      // byte mode
    append(static_cast<unsigned>(text.size()), 8);
    for (const char c : text)
        append(static_cast<unsigned char>(c), 8);
    const int capacity = dataCodewords * 8;
    // A terminator of up to 4 zero bits, then zero bits to a byte boundary. After that come pad
    // bytes alternating between 0xEC and 0x11, since 0xEC ^ 0xFD = 0x11.
    append(0, std::min(4, capacity - static_cast<int>(bits.size())));
    while (bits.size() % 8 != 0)
        bits.push_back(false);
    for (unsigned pad = 0xEC; static_cast<int>(bits.size()) < capacity; pad ^= 0xEC ^ 0x11)
        append(pad, 8);

    std::vector<std::uint8_t> result(dataCodewords, 0);
    for (std::size_t i = 0; i < bits.size(); ++i)
        result[i / 8] |= static_cast<std::uint8_t>(bits[i] << (7 - i % 8));
    const auto ecc = errorCorrection(result);
    result.insert(result.end(), ecc.begin(), ecc.end());
    return result;
}

void drawFinder(Symbol& s, int cx, int cy)
{
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (x < 0 || x >= size || y < 0 || y >= size)
                continue;
            // The Chebyshev distance from the centre picks the ring. Rings 0, 1 and 3 are dark,
            // while 2 and 4 (the separator) are light. Cells outside the grid are skipped.
            const int ring = std::max(std::abs(dx), std::abs(dy));
            s.set(x, y, ring != 2 && ring != 4);
        }
}

void drawFormat(Symbol& s)
{
    // Both level M and mask 0 are zero here, so data is 0 and the BCH remainder is 0. That leaves
    // bits = 0x5412.
    const int data = eccFormatBits << 3 | mask;
    int rem = data;
    for (int i = 0; i < 10; ++i)
        rem = (rem << 1) ^ ((rem >> 9) * 0x537);
    const int bits = (data << 10 | rem) ^ 0x5412;
    const auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };
    // The first copy runs around the top-left finder, stepping over row and column 6.
    for (int i = 0; i <= 5; ++i)
        s.set(8, i, bit(i));
    s.set(8, 7, bit(6));
    s.set(8, 8, bit(7));
    s.set(7, 8, bit(8));
    for (int i = 9; i < 15; ++i)
        s.set(14 - i, 8, bit(i));
    for (int i = 0; i < 8; ++i)
        s.set(size - 1 - i, 8, bit(i));
    for (int i = 8; i < 15; ++i)
        s.set(8, size - 15 + i, bit(i));
    s.set(8, size - 8, true);               // the dark module
}

void drawFunctionPatterns(Symbol& s)
{
    // Alternating timing modules on row and column 6. The finders drawn after them overwrite the
    // ends near the corners.
    for (int i = 0; i < size; ++i) {
        s.set(6, i, i % 2 == 0);
        s.set(i, 6, i % 2 == 0);
    }
    drawFinder(s, 3, 3);
    drawFinder(s, size - 4, 3);
    drawFinder(s, 3, size - 4);
    for (int dy = -2; dy <= 2; ++dy)         // version 2's one alignment pattern
        for (int dx = -2; dx <= 2; ++dx)
            s.set(18 + dx, 18 + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
    drawFormat(s);
}

// The zigzag of two-module columns from the bottom right, skipping the timing column.
void placeData(Symbol& s, const std::vector<std::uint8_t>& data)
{
    std::size_t i = 0;
    // Pairs run 24-23, 22-21 and so on. At right = 6 the pair shifts to 5-4, which keeps the
    // timing column out. For right = 24, (25 & 2) is 0, so the first pair runs upward.
    for (int right = size - 1; right >= 1; right -= 2) {
        if (right == 6)
            right = 5;
        const bool upward = ((right + 1) & 2) == 0;
        for (int vert = 0; vert < size; ++vert)
            for (int j = 0; j < 2; ++j) {
                const int x = right - j;
                const int y = upward ? size - 1 - vert : vert;
                if (s.function[y][x])
                    continue;
                // Modules beyond the 352 codeword bits stay light before masking.
                if (i < data.size() * 8) {
                    s.dark[y][x] = ((data[i / 8] >> (7 - i % 8)) & 1) != 0;
                    ++i;
                }
                if ((x + y) % 2 == 0)        // mask 0, also over the remainder bits
                    s.dark[y][x] = !s.dark[y][x];
            }
    }
}

} // namespace

Grid encode(const std::string& text)
{
    // Mode and count take 12 bits. So 26 bytes give 220 bits, and the 4-bit terminator fills the
    // 224-bit capacity exactly. Longer text returns an empty grid.
    if (text.size() > dataCodewords - 2)
        return {};
    Symbol symbol;
    drawFunctionPatterns(symbol);
    placeData(symbol, codewords(text));
    return symbol.dark;
}

} // namespace qr
