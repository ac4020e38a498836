#include "core/boldmask.h"

namespace boldmask {

Mask emboldened(const Mask& glyphs)
{
    Mask bold = glyphs;
    for (int y = 0; y < glyphs.height; ++y) {
        for (int x = 0; x < glyphs.width; ++x) {
            if (glyphs.at(x, y) || !glyphs.at(x - 1, y))
                continue;
            const bool joinsSideways = glyphs.at(x + 1, y);
            // Above from the bold mask: a pixel added there is a stroke now.
            const bool joinsUpAndDown = bold.at(x, y - 1) && glyphs.at(x, y + 1);
            if (!joinsSideways && !joinsUpAndDown)
                bold.ink[std::size_t(y) * std::size_t(glyphs.width) + std::size_t(x)] = 1;
        }
    }
    return bold;
}

} // namespace boldmask
