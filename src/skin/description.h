#pragma once
// The skin description: the palette the theming engine turns, in a file of
// exactly 7122 bytes. Layout (integers little-endian):
//
//   offset  size  field
//        0     4  ".SHE"
//        4     2  version, 1
//        6   378  the palette: 3 colour groups (active, disabled, inactive) x
//                 21 colour roles (in the order of QPalette::ColorRole), each
//                 colour as hue (0..359 degrees), saturation and lightness
//                 (0..1000 permille), three 16-bit values
//      384  6734  zero
//     7118     4  CRC-32 (as zlib's) of the 7118 bytes before it
//
// Plain C++ with no Qt, so it can be fuzzed and written by the recipe.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace skin {

inline constexpr std::size_t descriptionSize = 7122;
inline constexpr std::uint16_t descriptionVersion = 1;

// The values match QPalette::ColorGroup and QPalette::ColorRole of Qt 6.4.
enum Group : std::uint8_t { Active, Disabled, Inactive, GroupCount };
enum Role : std::uint8_t {
    WindowText, Button, Light, Midlight, Dark, Mid, Text, BrightText, ButtonText, Base, Window, Shadow,
    Highlight, HighlightedText, Link, LinkVisited, AlternateBase, NoRole, ToolTipBase, ToolTipText,
    PlaceholderText, RoleCount
};

// A colour as the description stores it.
struct Hsl {
    std::uint16_t hue = 0;        // degrees, 0..359
    std::uint16_t saturation = 0; // permille, 0..1000
    std::uint16_t lightness = 0;  // permille, 0..1000
    bool operator==(const Hsl&) const = default;
};

struct Description {
    std::array<std::array<Hsl, RoleCount>, GroupCount> palette{};
    bool operator==(const Description&) const = default;
};

enum class ReadResult : std::int32_t {
    Read = 0,
    TooShort = 1,         // null, or fewer than 7122 bytes
    NotADescription = 2,  // does not start with ".SHE"
    UnknownVersion = 5,
    Damaged = 6,          // the checksum does not match, or the padding is not zero
    ColourOutOfRange = 7, // a hue above 359, or a saturation or lightness above 1000
};

// Reads the first 7122 of size bytes; bytes past them are not looked at.
// On anything but ReadResult::Read, description is left unchanged.
ReadResult readDescription(const unsigned char* bytes, std::size_t size, Description& description);

// The 7122 bytes of a description, checksum included.
std::vector<unsigned char> writeDescription(const Description& description);

} // namespace skin
