#pragma once
// The prize table of "点击抽奖": 52 numbered entries, weighted by repetition,
// and the draw of a number. Texts are GB18030 bytes.
#include "core/text.h"

#include <cstdint>
#include <string_view>

namespace prizes {

struct Prize {
    std::string_view windowText; // shown in the prize window
    std::string_view bannerText; // pushed into the banner; differs only in entries 38 and 42
    bool noWin;                  // the prize window is then captioned noWinCaption
};

inline constexpr std::int32_t count = 52;

// "中奖啦", the prize window's design caption, and "未中奖" for a no-win entry.
inline constexpr std::string_view winCaption = "\xD6\xD0\xBD\xB1\xC0\xB2";
inline constexpr std::string_view noWinCaption = "\xCE\xB4\xD6\xD0\xBD\xB1";

// Entry n, for 1 <= n <= count; any other n gives entry 1.
const Prize& prize(std::int32_t n);

// Seeds random from the tick, then draws a number from 1 to count.
std::int32_t draw(text::Random& random, std::uint32_t tickMs);

} // namespace prizes
