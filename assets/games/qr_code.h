// A minimal QR code encoder for one short text: byte mode, version 2,
// error correction level M, mask pattern 0. Enough for the membership
// address drawn on the fake top-up notice.
#pragma once

#include <string>
#include <vector>

namespace qr {

// Dark (true) or light modules, row by row, without the quiet zone.
// Returns an empty grid when the text does not fit version 2-M (26 bytes).
std::vector<std::vector<bool>> encode(const std::string& text);

} // namespace qr
