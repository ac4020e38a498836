#include "skin/description.h"

#include "core/crc32.h"

#include <algorithm>
#include <cstring>

namespace skin {

namespace {

constexpr unsigned char magic[4] = {'.', 'S', 'H', 'E'};
constexpr std::size_t versionOffset = 4;
constexpr std::size_t paletteOffset = 6;
constexpr std::size_t colourSize = 6;
constexpr std::size_t paletteEnd = paletteOffset + std::size_t(GroupCount) * RoleCount * colourSize;
constexpr std::size_t checksumOffset = descriptionSize - 4;
static_assert(paletteEnd <= checksumOffset);

std::uint16_t read16(const unsigned char* at)
{
    return std::uint16_t(at[0] | at[1] << 8);
}

std::uint32_t read32(const unsigned char* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24;
}

void write16(unsigned char* at, std::uint16_t value)
{
    at[0] = value & 0xff;
    at[1] = value >> 8;
}

bool inRange(const Hsl& colour)
{
    return colour.hue < 360 && colour.saturation <= 1000 && colour.lightness <= 1000;
}

} // namespace

ReadResult readDescription(const unsigned char* bytes, std::size_t size, Description& description)
{
    if (!bytes || size < descriptionSize)
        return ReadResult::TooShort;
    if (std::memcmp(bytes, magic, sizeof magic) != 0)
        return ReadResult::NotADescription;
    if (read16(bytes + versionOffset) != descriptionVersion)
        return ReadResult::UnknownVersion;
    if (read32(bytes + checksumOffset) != checksum::crc32(bytes, checksumOffset))
        return ReadResult::Damaged;
    if (std::any_of(bytes + paletteEnd, bytes + checksumOffset, [](unsigned char byte) { return byte != 0; }))
        return ReadResult::Damaged;

    Description read;
    const unsigned char* at = bytes + paletteOffset;
    for (auto& group : read.palette) {
        for (Hsl& colour : group) {
            colour = {read16(at), read16(at + 2), read16(at + 4)};
            if (!inRange(colour))
                return ReadResult::ColourOutOfRange;
            at += colourSize;
        }
    }
    description = read;
    return ReadResult::Read;
}

std::vector<unsigned char> writeDescription(const Description& description)
{
    std::vector<unsigned char> bytes(descriptionSize, 0);
    std::copy(std::begin(magic), std::end(magic), bytes.begin());
    write16(&bytes[versionOffset], descriptionVersion);
    unsigned char* at = &bytes[paletteOffset];
    for (const auto& group : description.palette) {
        for (const Hsl& colour : group) {
            write16(at, colour.hue);
            write16(at + 2, colour.saturation);
            write16(at + 4, colour.lightness);
            at += colourSize;
        }
    }
    const std::uint32_t crc = checksum::crc32(bytes.data(), checksumOffset);
    for (int i = 0; i < 4; ++i)
        bytes[checksumOffset + i] = (crc >> (8 * i)) & 0xff;
    return bytes;
}

} // namespace skin
