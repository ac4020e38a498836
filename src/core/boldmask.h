#pragma once
// Bold from a face that has no bold glyphs, as pixel masks: every stroke
// grows one pixel to the right, except where that pixel would close the gap
// to the next stroke. Drawing the text twice one pixel apart closes every
// one-pixel gap, and at 12 pixels a dense character becomes a blot.
#include <cstdint>
#include <vector>

namespace boldmask {

// A row-major mask of width x height pixels, 1 for ink and 0 for none.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> ink;
    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && ink[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

// The bold mask, as wide and high as glyphs. A pixel is added right of a
// stroke unless ink follows right after it in its row (it would join two
// strokes side by side) or lies right above and below it (it would join two
// strokes one over the other). Ink is kept where it was. Leave one free
// column at the right of the mask for the last stroke to grow into.
Mask emboldened(const Mask& glyphs);

} // namespace boldmask
