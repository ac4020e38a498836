#pragma once
// CRC-32 (the common polynomial 0xEDB88320, as zip and PNG use it) over bytes:
// the check of the saved tally and of the skin description. Inline, so the
// theming engine's own library carries it too.
#include <array>
#include <cstddef>
#include <cstdint>

namespace checksum {

inline constexpr std::array<std::uint32_t, 256> crc32Table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t crc = i;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        table[i] = crc;
    }
    return table;
}();

inline std::uint32_t crc32(const void* bytes, std::size_t size)
{
    const auto* at = static_cast<const unsigned char*>(bytes);
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        crc = (crc >> 8) ^ crc32Table[(crc ^ at[i]) & 0xFF];
    return ~crc;
}

} // namespace checksum
