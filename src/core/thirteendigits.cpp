#include "core/thirteendigits.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace text {

namespace {

using Wide = unsigned __int128;

constexpr std::uint64_t lowestThirteenDigit = 1'000'000'000'000;  // 10^12
constexpr std::uint64_t pastThirteenDigits = 10'000'000'000'000; // 10^13

constexpr auto powersOfTen = [] {
    std::array<Wide, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// 10^-11 .. 10^38 as doubles, for a first guess only.
constexpr auto decimalPowers = [] {
    std::array<double, 50> p{};
    double up = 1;
    for (std::size_t i = 11; i < p.size(); ++i, up *= 10)
        p[i] = up;
    double down = 1;
    for (std::size_t i = 11; i-- > 0;) {
        down /= 10;
        p[i] = down;
    }
    return p;
}();

Wide powerOfTen(int k) { return powersOfTen[static_cast<std::size_t>(k)]; }

// |x| * 10^k = mantissa * 2^binary * 10^k, split into its whole part and how
// the rest compares with one half (-1, 0 or 1). False where a term would not
// fit in 127 bits.
bool scaled(std::uint64_t mantissa, int binary, int k, Wide& whole, int& restAgainstHalf)
{
    if (k > 22 || k < -38)
        return false;
    Wide a = mantissa;
    if (k > 0)
        a *= powerOfTen(k); // below 2^53 * 10^22 < 2^127
    if (binary >= 0) {
        if (binary >= 74 || (a >> (127 - binary)) != 0)
            return false;
        a <<= binary;
    }
    if (k >= 0) {
        if (binary >= 0) {
            whole = a;
            restAgainstHalf = -1;
            return true;
        }
        const int shift = -binary;
        if (shift >= 127)
            return false;
        whole = a >> shift;
        const Wide rest = a & ((Wide{1} << shift) - 1);
        const Wide half = Wide{1} << (shift - 1);
        restAgainstHalf = rest < half ? -1 : rest == half ? 0 : 1;
        return true;
    }
    Wide b = powerOfTen(-k); // below 10^38 < 2^127
    if (binary < 0) {
        if (-binary >= 127 || (b >> (127 + binary)) != 0)
            return false;
        b <<= -binary;
    }
    whole = a / b;
    const Wide twice = (a % b) << 1; // below 2b < 2^128
    restAgainstHalf = twice < b ? -1 : twice == b ? 0 : 1;
    return true;
}

char* writeDigits(char* out, const char* digits, int count)
{
    std::memcpy(out, digits, static_cast<std::size_t>(count));
    return out + count;
}

} // namespace

std::size_t writeThirteenDigits(double x, char* out)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0 || biased == 0x7ff)
        return 0; // zero, subnormal, infinity, NaN
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int binary = biased - 1075;

    // The decimal exponent of |x|: log10(2) ~ 78913 / 2^18 gives it within one,
    // a comparison with the next power of ten mostly settles it; it is right
    // when the scaled whole part has exactly 13 digits.
    int exponent = ((biased - 1023) * 78913) >> 18;
    if (exponent >= -11 && exponent < 38 && std::fabs(x) >= decimalPowers[static_cast<std::size_t>(exponent + 12)])
        ++exponent;
    Wide whole = 0;
    int restAgainstHalf = 0;
    for (int attempt = 0;; ++attempt) {
        if (attempt == 3 || !scaled(mantissa, binary, 12 - exponent, whole, restAgainstHalf))
            return 0;
        if (whole < lowestThirteenDigit)
            --exponent;
        else if (whole >= pastThirteenDigits)
            ++exponent;
        else
            break;
    }
    if (restAgainstHalf == 0)
        return 0; // an exact tie: to_chars rounds it to even
    auto q = static_cast<std::uint64_t>(whole) + (restAgainstHalf > 0 ? 1 : 0);
    if (q == pastThirteenDigits) {
        q = lowestThirteenDigit;
        ++exponent;
    }
    if (exponent < -10 || exponent > 38)
        return 0;

    char digits[13];
    // In two halves, so that the digit loops work on 32 bits.
    auto high = static_cast<std::uint32_t>(q / 100'000'000);
    auto low = static_cast<std::uint32_t>(q % 100'000'000);
    for (int i = 12; i >= 5; --i, low /= 10)
        digits[i] = static_cast<char>('0' + low % 10);
    for (int i = 4; i >= 0; --i, high /= 10)
        digits[i] = static_cast<char>('0' + high % 10);
    int count = 13;
    while (digits[count - 1] == '0')
        --count;

    char* const start = out;
    if ((bits >> 63) != 0)
        *out++ = '-';
    if (exponent < -4 || exponent >= 13) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            out = writeDigits(out, digits + 1, count - 1);
        }
        // The exponent has at least three digits, as the program always showed it.
        const int magnitude = exponent < 0 ? -exponent : exponent;
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        *out++ = '0';
        *out++ = static_cast<char>('0' + magnitude / 10);
        *out++ = static_cast<char>('0' + magnitude % 10);
    } else if (exponent >= 0) {
        out = writeDigits(out, digits, exponent + 1);
        if (count > exponent + 1) {
            *out++ = '.';
            out = writeDigits(out, digits + exponent + 1, count - exponent - 1);
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > exponent; --i)
            *out++ = '0';
        out = writeDigits(out, digits, count);
    }
    return static_cast<std::size_t>(out - start);
}

} // namespace text
