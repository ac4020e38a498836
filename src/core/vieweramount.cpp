#include "core/vieweramount.h"

#include "core/text.h"

#include <cmath>
#include <cstdio>

namespace viewer {

namespace {

constexpr std::string_view wan = "\xcd\xf2"; // 万
constexpr std::string_view yi = "\xd2\xda";  // 亿

// Beyond this many tenths of a unit the digits say nothing to a viewer: the
// window's own form (with an exponent) is shorter.
constexpr double longestTenths = 1e15;

} // namespace

double amount(std::string_view total)
{
    return text::number(total);
}

std::string shortTotal(std::string_view total)
{
    const double x = amount(total);
    const double size = std::fabs(x);
    if (!std::isfinite(x) || size < 1e4)
        return text::ofReal(x);
    const bool inYi = size >= 1e8;
    const double tenths = std::floor(size / (inYi ? 1e7 : 1e3));
    if (tenths >= longestTenths)
        return text::ofReal(x);
    char digits[32];
    const auto whole = static_cast<long long>(tenths);
    std::snprintf(digits, sizeof digits, "%s%lld.%lld", x < 0 ? "-" : "", whole / 10, whole % 10);
    return std::string(digits).append(inYi ? yi : wan);
}

} // namespace viewer
