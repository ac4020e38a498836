#pragma once
// The skin's palette with every text legible, whatever the three values say:
// the description's colours turned (skin/colour.h), then held within bounds.
//
// - The window-like surfaces (Window, Base, AlternateBase, ToolTipBase) are
//   never darker than the plain window's grey. The program draws texts of
//   fixed colours on them (red team captions and totals, pink captions), so
//   those read at least as well as on the plain window, red at 3:1 or more.
// - Button faces keep a luminance of at least 0.4, so they can take a strong
//   tint and still carry dark text.
// - Every text colour is darkened until it has 4.5:1 against each surface it
//   is drawn on (3:1 for disabled and placeholder text); a light text on a
//   dark selection darkens the selection instead.
// Hue and saturation are kept in every bound: only lightness moves.
#include "skin/colour.h"
#include "skin/description.h"

#include <array>

namespace skin {

using Palette = std::array<std::array<Rgb, RoleCount>, GroupCount>;

// Qt's plain window grey, the program's look before any skin.
inline constexpr Rgb plainWindow{239, 239, 239};
inline constexpr double buttonFloor = 0.4;
inline constexpr double textContrast = 4.5;
inline constexpr double quietTextContrast = 3.0;

Palette legiblePalette(const Description& description, const Adjustment& adjustment);

} // namespace skin
