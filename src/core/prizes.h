#pragma once
// The prize table of "点击抽奖": 52 numbered entries, weighted by repetition,
// and the draw of a number. Texts are written as they read; the gui layer
// turns them into the program's bytes.
#include "core/text.h"

#include <cstdint>
#include <string_view>

namespace prizes {

struct Prize {
    std::u16string_view windowText; // shown in the prize window
    std::u16string_view bannerText; // pushed into the banner; differs only in entries 38 and 42
    bool noWin;                     // the prize window is then captioned noWinCaption
};

inline constexpr std::int32_t count = 52;

// "中奖啦", the prize window's design caption, and "未中奖" for a no-win entry.
inline constexpr std::u16string_view winCaption = u"中奖啦";
inline constexpr std::u16string_view noWinCaption = u"未中奖";

// Entry n, for 1 <= n <= count; any other n gives entry 1.
const Prize& prize(std::int32_t n);

// Seeds random from the tick, then draws a number from 1 to count.
std::int32_t draw(text::Random& random, std::uint32_t tickMs);

} // namespace prizes
