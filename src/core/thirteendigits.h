#pragma once
// x written as printf's "%.13g" would write it, with integer arithmetic where
// that is exact: std::to_chars with a precision is several times slower than
// the rest of an evaluation step. Covers finite x with 1e-10 <= |x| < 2^126
// and no exact tie at the 14th digit; returns 0 for the rest, which the
// caller writes with std::to_chars.
#include <cstddef>

namespace text {

// Writes at most 26 bytes to `out`; returns how many, or 0 where not covered.
std::size_t writeThirteenDigits(double x, char* out);

} // namespace text
