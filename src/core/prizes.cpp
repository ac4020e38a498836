#include "core/prizes.h"

#include <array>

namespace prizes {

namespace {

// Window text = banner text, not a no-win entry.
constexpr Prize plain(std::string_view text) { return {text, text, false}; }

constexpr Prize vinegar = plain("\xD6\xF7\xB2\xA5\xBA\xC8\xB4\xD7\xD2\xBB\xB1\xAD");                 // 主播喝醋一杯
constexpr Prize again199 = plain("\xD4\xD9\xC0\xB4\xD2\xBB\xD7\xE9" "199");                         // 再来一组199
constexpr Prize song = plain("\xD6\xF7\xB2\xA5\xB3\xAA\xB8\xE8\xD2\xBB\xCA\xD7");                    // 主播唱歌一首
constexpr Prize reward10 = plain("\xBD\xB1\xC0\xF8" "10QB");                                         // 奖励10QB
constexpr Prize dare = plain("\xD6\xF7\xB2\xA5\xB4\xF3\xC3\xB0\xCF\xD5\xD2\xBB\xB4\xCE");            // 主播大冒险一次
constexpr Prize squats = plain("\xD6\xF7\xB2\xA5\xC9\xEE\xB6\xD7" "30\xB8\xF6");                     // 主播深蹲30个
constexpr Prize truth = plain("\xD6\xF7\xB2\xA5\xD5\xE6\xD0\xC4\xBB\xB0\xD2\xBB\xB4\xCE");           // 主播真心话一次
constexpr Prize declaration = plain("\xD6\xF7\xB2\xA5\xC9\xEE\xC7\xE9\xB1\xED\xB0\xD7\xD2\xBB\xB4\xCE"); // 主播深情表白一次
constexpr Prize reward5 = plain("\xBD\xB1\xC0\xF8" "5QB");                                           // 奖励5QB
constexpr Prize again33 = plain("\xD4\xD9\xC0\xB4\xD2\xBB\xD7\xE9" "33");                           // 再来一组33
constexpr Prize again66 = plain("\xD4\xD9\xC0\xB4\xD2\xBB\xD7\xE9" "66");                           // 再来一组66
constexpr Prize again521 = plain("\xB9\xA7\xCF\xB2\xC4\xFA\xA3\xAC\xD4\xD9\xC0\xB4\xD2\xBB\xD7\xE9" "521"); // 恭喜您，再来一组521
constexpr Prize toVisitor = plain("\xD6\xF7\xB2\xA5\xCF\xF2\xD3\xCE\xBF\xCD\xB1\xED\xB0\xD7\xD2\xBB\xB4\xCE"); // 主播向游客表白一次
constexpr Prize phone = plain("\xB5\xE7\xBB\xB0\xB4\xAB\xC7\xE9\xD2\xBB\xB4\xCE");                   // 电话传情一次
constexpr Prize faceWriting = plain("\xD6\xF7\xB2\xA5\xC1\xB3\xC9\xCF\xD0\xB4\xD7\xD6");              // 主播脸上写字
constexpr Prize tissueSong = plain("\xD6\xF7\xB2\xA5\xD6\xBD\xBD\xED\xB2\xE5\xB1\xC7\xBF\xD7\xB3\xAA\xB8\xE8"); // 主播纸巾插鼻孔唱歌
constexpr Prize water = plain("\xD6\xF7\xB2\xA5\xBA\xC8\xCB\xAE\xD2\xBB\xB1\xAD");                   // 主播喝水一杯
constexpr Prize rawEgg = plain("\xD6\xF7\xB2\xA5\xB3\xD4\xC9\xFA\xBC\xA6\xB5\xB0\xD2\xBB\xB8\xF6");  // 主播吃生鸡蛋一个
constexpr Prize garlic = plain("\xD6\xF7\xB2\xA5\xB3\xD4\xB4\xF3\xCB\xE2\xA1\xA2\xC9\xFA\xBD\xAA\xA1\xA2"
                               "\xB4\xD0\xCD\xB7\xA1\xA2\xC6\xE4\xD6\xD0\xD2\xBB\xCF\xEE");       // 主播吃大蒜、生姜、葱头、其中一项
constexpr Prize teaseDrawer = plain("\xD6\xF7\xB2\xA5\xC2\xF1\xCC\xAD\xB3\xE9\xBD\xB1\xC8\xCB\xC8\xFD\xB7\xD6\xD6\xD3"); // 主播埋汰抽奖人三分钟
constexpr Prize teaseSelf = plain("\xD6\xF7\xB2\xA5\xC2\xF1\xCC\xAD\xD7\xD4\xBC\xBA\xC8\xFD\xB7\xD6\xD6\xD3"); // 主播埋汰自己三分钟
constexpr Prize wiggle = plain("\xC5\xA4\xC6\xA8\xB9\xC9\xCA\xAE\xCF\xC2");                          // 扭屁股十下
constexpr Prize embarrassing = plain("\xCB\xB5\xB3\xF6\xD0\xA1\xCA\xB1\xBA\xF2\xD7\xF6\xB9\xFD\xD7\xEE"
                                     "\xB6\xAA\xC1\xB3\xB5\xC4\xCA\xC2");                         // 说出小时候做过最丢脸的事
constexpr Prize backWriting = plain("\xC6\xA8\xB9\xC9\xD0\xB4\xD7\xD6");                            // 屁股写字
constexpr Prize feet = plain("\xB8\xF8\xB0\xF1\xC9\xCF\xCB\xF9\xD3\xD0\xC8\xCB\xCF\xB4\xBD\xC5");     // 给榜上所有人洗脚
constexpr Prize realMadrid = plain("\xB9\xA7\xCF\xB2\xC4\xFA\xA3\xAC\xBB\xCA\xC2\xED\xD2\xBB\xC3\xB6/7\xCC\xEC"); // 恭喜您，皇马一枚/7天

// 很遗憾，您未中奖！
constexpr Prize noWin{"\xBA\xDC\xD2\xC5\xBA\xB6\xA3\xAC\xC4\xFA\xCE\xB4\xD6\xD0\xBD\xB1\xA3\xA1",
                      "\xBA\xDC\xD2\xC5\xBA\xB6\xA3\xAC\xC4\xFA\xCE\xB4\xD6\xD0\xBD\xB1\xA3\xA1", true};

// The window lays the two halves out with spaces; the banner joins them with a comma.
constexpr Prize underwear{
    // "男/拿出内裤深吸一口气    女/胸罩带头上          "
    "\xC4\xD0/\xC4\xC3\xB3\xF6\xC4\xDA\xBF\xE3\xC9\xEE\xCE\xFC\xD2\xBB\xBF\xDA\xC6\xF8    "
    "\xC5\xAE/\xD0\xD8\xD5\xD6\xB4\xF8\xCD\xB7\xC9\xCF          ",
    // "男/拿出内裤深吸一口气，女/胸罩带头上"
    "\xC4\xD0/\xC4\xC3\xB3\xF6\xC4\xDA\xBF\xE3\xC9\xEE\xCE\xFC\xD2\xBB\xBF\xDA\xC6\xF8\xA3\xAC"
    "\xC5\xAE/\xD0\xD8\xD5\xD6\xB4\xF8\xCD\xB7\xC9\xCF",
    false};
constexpr Prize pushUps{
    // "      男/俯卧撑30个      女/抖胸十下"
    "      \xC4\xD0/\xB8\xA9\xCE\xD4\xB3\xC5" "30\xB8\xF6      \xC5\xAE/\xB6\xB6\xD0\xD8\xCA\xAE\xCF\xC2",
    // "男/俯卧撑30个，女/抖胸十下"
    "\xC4\xD0/\xB8\xA9\xCE\xD4\xB3\xC5" "30\xB8\xF6\xA3\xAC\xC5\xAE/\xB6\xB6\xD0\xD8\xCA\xAE\xCF\xC2",
    false};

// Entry n at index n - 1. Number 52 yields the one entry that has no other
// number, so that prize can come up, under the caption that fits it.
constexpr std::array<Prize, count> table{
    vinegar, again199, vinegar, song, again199,                  //  1- 5
    reward10, song, dare, squats, truth,                         //  6-10
    dare, noWin, truth, noWin, noWin,                            // 11-15
    declaration, reward5, again33, again66, again521,            // 16-20
    toVisitor, phone, faceWriting, tissueSong, water,            // 21-25
    faceWriting, rawEgg, garlic, water, teaseDrawer,             // 26-30
    rawEgg, teaseDrawer, teaseSelf, water, water,                // 31-35
    wiggle, embarrassing, underwear, backWriting, feet,          // 36-40
    garlic, pushUps, again33, again66, again199,                 // 41-45
    reward10, vinegar, noWin, water, noWin,                      // 46-50
    rawEgg, realMadrid,                                          // 51-52
};

} // namespace

const Prize& prize(std::int32_t n)
{
    return n >= 1 && n <= count ? table[static_cast<std::size_t>(n - 1)] : table[0];
}

std::int32_t draw(text::Random& random, std::uint32_t tickMs)
{
    random.seed(tickMs);
    return random.between(1, count);
}

} // namespace prizes
