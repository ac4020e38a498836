/*
 * Converts between GB18030 bytes and UTF-16 using built-in tables, and returns nothing for
 * anything the tables do not cover. Decoding reads one character per step from its lead byte and
 * the bytes after it. ASCII is copied as is. Two-byte codes go through twoByteUnits, and four-byte
 * codes with leads up to 0x84 through a binary search of fourByteDecodeRuns. Higher four-byte
 * codes are worked out as surrogate pairs. Encoding goes the other way with bmpCodes and
 * fourByteEncodeRuns.
 */
#include "core/gb18030.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace gb18030 {

namespace {

#include "gb18030_tables.inc"

// notOurs marks a code or unit that the tables do not convert, and invalidRun marks a run with no
// mapping.
constexpr std::uint16_t notOurs = 0xFFFF;
constexpr std::uint32_t invalidRun = 0xFFFFFFFF;
// The number of 0x90308130, the four-byte code of U+10000.
constexpr std::uint32_t supplementaryStart = fourByteNumber(0x90, 0x30, 0x81, 0x30);

// The value for `key` in runs of (first key, first value) pairs sorted by key.
std::uint32_t lookUp(const std::uint32_t* runs, std::size_t pairs, std::uint32_t key)
{
    // Binary search for the last run whose first key is at or below key, or run 0 if none is. The
    // value is that run's first value plus the key's distance into the run. With runs (0, 0x80)
    // and (10, 0x200), key 13 gives 0x203.
    std::size_t low = 0;
    std::size_t high = pairs;
    while (high - low > 1) {
        const std::size_t middle = (low + high) / 2;
        if (runs[2 * middle] <= key)
            low = middle;
        else
            high = middle;
    }
    const std::uint32_t first = runs[2 * low + 1];
    return first == invalidRun ? invalidRun : first + (key - runs[2 * low]);
}

void writeFourBytes(std::uint32_t number, char*& out)
{
    const std::array<char, 4> code = fourByteCode(number);
    out = std::copy(code.begin(), code.end(), out);
}

} // namespace

std::optional<std::size_t> decode(std::string_view bytes, char16_t* out)
{
    char16_t* const start = out;
    const auto at = [&](std::size_t i) { return std::uint8_t(bytes[i]); };
    for (std::size_t i = 0; i < bytes.size();) {
        const std::uint8_t lead = at(i);
        if (lead < 0x80) {
            *out++ = lead;
            ++i;
            continue;
        }
        // 0x80 and 0xFF never start a multi-byte code here.
        if (lead == 0x80 || lead == 0xFF)
            return std::nullopt;
        // The full converter drops a sequence cut short by the end of the
        // text; the banner's two-byte tick leaves one there often.
        if (i + 1 >= bytes.size())
            break;
        const std::uint8_t second = at(i + 1);
        // A second byte from 0x40 to 0xFE, other than 0x7F, makes a two-byte code. Otherwise only
        // a digit byte from 0x30 to 0x39 may follow, which starts a four-byte code.
        if (second >= 0x40 && second <= 0xFE && second != 0x7F) {
            const std::uint16_t unit = twoByteUnits[twoByteIndex(lead, second)];
            if (unit == notOurs)
                return std::nullopt;
            *out++ = unit;
            i += 2;
            continue;
        }
        if (second < 0x30 || second > 0x39)
            return std::nullopt;
        if (i + 2 >= bytes.size())
            break;
        const std::uint8_t third = at(i + 2);
        if (third < 0x81 || third > 0xFE)
            return std::nullopt;
        if (i + 3 >= bytes.size())
            break;
        const std::uint8_t fourth = at(i + 3);
        if (fourth < 0x30 || fourth > 0x39)
            return std::nullopt;
        const std::uint32_t number = fourByteNumber(lead, second, third, fourth);
        // Leads up to 0x84 hold the BMP's four-byte codes, found through the runs. Higher leads
        // must fall in U+10000 to U+10FFFF counted from supplementaryStart. That test also refuses
        // every code with a lead from 0x85 to 0x8F, since their numbers fall below
        // supplementaryStart.
        if (lead <= 0x84) {
            const std::uint32_t unit = lookUp(fourByteDecodeRuns, std::size(fourByteDecodeRuns) / 2, number);
            if (unit == invalidRun)
                return std::nullopt;
            *out++ = char16_t(unit);
        } else {
            if (number < supplementaryStart || number - supplementaryStart > 0x10FFFF - 0x10000)
                return std::nullopt;
            // 0x90 0x30 0x81 0x30 gives offset 0 and the units D800 DC00. Every step writes at
            // most as many units as it read bytes, which keeps the output within bytes.size().
            const std::uint32_t offset = number - supplementaryStart;
            *out++ = char16_t(0xD800 + (offset >> 10));
            *out++ = char16_t(0xDC00 + (offset & 0x3FF));
        }
        i += 4;
    }
    return std::size_t(out - start);
}

std::optional<std::size_t> encode(std::u16string_view text, char* out)
{
    char* const start = out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0x80) {
            *out++ = char(unit);
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A high surrogate must be followed by a low one, which this step also uses up. A low
            // surrogate on its own (above 0xDBFF) is refused. D800 DC00 gives offset 0 and the
            // bytes 0x90 0x30 0x81 0x30.
            if (unit > 0xDBFF || i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return std::nullopt;
            const std::uint32_t offset = ((unit - 0xD800u) << 10) + (text[i + 1] - 0xDC00u);
            writeFourBytes(supplementaryStart + offset, out);
            ++i;
        } else if (const std::uint16_t code = bmpCodes[unit]; code == notOurs) {
            return std::nullopt;
        } else if (code != 0) {
            *out++ = char(code >> 8);
            *out++ = char(code & 0xFF);
        } else {
            writeFourBytes(lookUp(fourByteEncodeRuns, std::size(fourByteEncodeRuns) / 2, unit), out);
        }
    }
    return std::size_t(out - start);
}

} // namespace gb18030
