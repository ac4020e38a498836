#include "core/prizes.h"

#include <array>

namespace prizes {

namespace {

// Window text = banner text, not a no-win entry.
constexpr Prize plain(std::u16string_view text) { return {text, text, false}; }

constexpr Prize vinegar = plain(u"主播喝醋一杯");
constexpr Prize again199 = plain(u"再来一组199");
constexpr Prize song = plain(u"主播唱歌一首");
constexpr Prize reward10 = plain(u"奖励10QB");
constexpr Prize dare = plain(u"主播大冒险一次");
constexpr Prize squats = plain(u"主播深蹲30个");
constexpr Prize truth = plain(u"主播真心话一次");
constexpr Prize declaration = plain(u"主播深情表白一次");
constexpr Prize reward5 = plain(u"奖励5QB");
constexpr Prize again33 = plain(u"再来一组33");
constexpr Prize again66 = plain(u"再来一组66");
constexpr Prize again521 = plain(u"恭喜您，再来一组521");
constexpr Prize toVisitor = plain(u"主播向游客表白一次");
constexpr Prize phone = plain(u"电话传情一次");
constexpr Prize faceWriting = plain(u"主播脸上写字");
constexpr Prize tissueSong = plain(u"主播纸巾插鼻孔唱歌");
constexpr Prize water = plain(u"主播喝水一杯");
constexpr Prize rawEgg = plain(u"主播吃生鸡蛋一个");
constexpr Prize garlic = plain(u"主播吃大蒜、生姜、葱头、其中一项");
constexpr Prize teaseDrawer = plain(u"主播埋汰抽奖人三分钟");
constexpr Prize teaseSelf = plain(u"主播埋汰自己三分钟");
constexpr Prize wiggle = plain(u"扭屁股十下");
constexpr Prize embarrassing = plain(u"说出小时候做过最丢脸的事");
constexpr Prize backWriting = plain(u"屁股写字");
constexpr Prize feet = plain(u"给榜上所有人洗脚");
constexpr Prize realMadrid = plain(u"恭喜您，皇马一枚/7天");

constexpr Prize noWin{u"很遗憾，您未中奖！", u"很遗憾，您未中奖！", true};

// The window lays the two halves out with spaces; the banner joins them with a comma.
constexpr Prize underwear{u"男/拿出内裤深吸一口气    女/胸罩带头上          ", u"男/拿出内裤深吸一口气，女/胸罩带头上", false};
constexpr Prize pushUps{u"      男/俯卧撑30个      女/抖胸十下", u"男/俯卧撑30个，女/抖胸十下", false};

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
