#pragma once
// Comma-separated values as spreadsheet programs read and write them: a field
// holding a comma, a double quote or a line break is quoted, its quotes
// doubled; lines end with CR LF. Bytes pass through untouched, so any
// encoding that keeps ASCII as ASCII (UTF-8 here) works.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

using Row = std::vector<std::string>;

// The row's fields joined by commas, with the line's end.
std::string line(const Row& row);
// Every row; a last line without its end counts. Empty when a quoted field
// is never closed or a quote stands inside an unquoted field or after a
// closing one.
std::optional<std::vector<Row>> parse(std::string_view text);

} // namespace csv
