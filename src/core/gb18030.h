#pragma once
// GB18030, the encoding of the program's byte texts, for what a table
// converts alone: well-formed bytes, and UTF-16 without a lone surrogate.
// The rest is the full converter's (ICU's, through Qt), whose tables these
// are: read off it when the program is built, so both convert alike. Loading
// the full one costs more than a megabyte, and every text shown passes here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace gb18030 {

// Two-byte codes by index: lead 0x81-0xFE, then trail 0x40-0x7E and 0x80-0xFE.
constexpr std::size_t twoByteCodes = 126 * 190;

constexpr std::size_t twoByteIndex(std::uint8_t lead, std::uint8_t trail)
{
    return (lead - 0x81u) * 190 + trail - (trail < 0x7F ? 0x40u : 0x41u);
}

constexpr std::array<char, 2> twoByteCode(std::size_t index)
{
    const std::size_t trail = index % 190;
    return {char(0x81 + index / 190), char(trail + (trail < 0x3F ? 0x40 : 0x41))};
}

// Four-byte codes by number: 0 is 0x81 0x30 0x81 0x30, the last byte counting
// fastest (0x30-0x39), then the third (0x81-0xFE), the second, the first.
constexpr std::uint32_t fourByteNumber(std::uint8_t first, std::uint8_t second, std::uint8_t third,
                                       std::uint8_t fourth)
{
    return (((first - 0x81u) * 10 + (second - 0x30u)) * 126 + (third - 0x81u)) * 10 + (fourth - 0x30u);
}

constexpr std::array<char, 4> fourByteCode(std::uint32_t number)
{
    return {char(0x81 + number / 12600), char(0x30 + number / 1260 % 10), char(0x81 + number / 10 % 126),
            char(0x30 + number % 10)};
}

// Writes the UTF-16 of `bytes` to `out`, which has room for bytes.size()
// units, and returns the count; nothing when a sequence is not for the table.
// A sequence cut short by the end is dropped, as the full converter drops it.
std::optional<std::size_t> decode(std::string_view bytes, char16_t* out);

// Writes the GB18030 of `text` to `out`, which has room for 4 * text.size()
// bytes, and returns the count; nothing when a unit is not for the table.
std::optional<std::size_t> encode(std::u16string_view text, char* out);

} // namespace gb18030
