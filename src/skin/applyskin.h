#pragma once
// The program's side of the theming engine: binding its one export by name
// from the engine file and calling it with the carried skin description.
#include <cstdint>
#include <string>

namespace skin {

// Calls SkinH_AttachRes of the library at enginePath with the skin
// description, its length, no text and the three values. The existence test
// and the look-up run on every call; the library, once loaded, stays loaded.
// No file there, a file that is no library, a library without the export:
// nothing happens. The engine's result is not looked at.
void applySkin(const std::string& enginePath, std::int32_t hue, std::int32_t saturation, std::int32_t brightness);

} // namespace skin
