#pragma once
// Totals as the overlay page shows them to viewers: short and rounded down,
// never more than was given. The window keeps its exact digits.
#include <string>
#include <string_view>

namespace viewer {

// What a total's text counts as in the tally: the text rules' number, 0 for
// an empty text or one that starts with no number.
double amount(std::string_view total);

// That amount for viewers, as program bytes: below 10000 as the window writes
// numbers ("0" for an empty total); from 10000 on in 万, from 100000000 on in
// 亿, with one decimal cut, not rounded ("1.2万" for 12999).
std::string shortTotal(std::string_view total);

} // namespace viewer
