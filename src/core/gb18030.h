#pragma once
// GB18030, the encoding of the program's byte texts, for what a table
// converts alone: well-formed bytes, and UTF-16 without a lone surrogate.
// The rest is the full converter's (ICU's, through Qt), whose tables these
// are: read off it when the program is built, so both convert alike. Loading
// the full one costs more than a megabyte, and every text shown passes here.
#include <cstddef>
#include <optional>
#include <string_view>

namespace gb18030 {

// Writes the UTF-16 of `bytes` to `out`, which has room for bytes.size()
// units, and returns the count; nothing when a sequence is not for the table.
// A sequence cut short by the end is dropped, as the full converter drops it.
std::optional<std::size_t> decode(std::string_view bytes, char16_t* out);

// Writes the GB18030 of `text` to `out`, which has room for 4 * text.size()
// bytes, and returns the count; nothing when a unit is not for the table.
std::optional<std::size_t> encode(std::u16string_view text, char* out);

} // namespace gb18030
