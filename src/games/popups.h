#pragma once
// The games' popups. Every opening builds a fresh window from its form, with
// no owner, topmost, Esc acting as its close box, and returns once the window
// has been destroyed (all of these are modal). Popups placed beside the main
// window are moved there before they are first shown. `created` runs after
// the placement and before the first show: the popup's own set-up. While one
// of these popups is open, opening another returns at once without showing
// it or running its created.
#include "ui_guesslimit.h"

#include <functional>

class QLabel;
class QWidget;

namespace games {

// The notices with fixed texts in the generic layout, each with one "确定".
enum class Notice {
    NoLevel,      // "温馨提示" 一个都不选怎么玩呀, beside the main window
    CorrectGuess, // "温馨提示" 恭喜你，猜对啦！, beside
    FailedGuess,  // "温馨提示" 很遗憾，您没有猜中！, beside
    LoginFailed,  // "登录失败" 帐号或密码错误, centred
    ChooseMode,   // "提示" 请选择装逼模式, centred
    UltimateMode, // "莫装逼" 骚年，装逼无边 回头是岸！, centred
    EmptyLogin,   // "登录失败" 帐号或密码不能为空, centred
};

void openNotice(Notice notice, const QWidget& mainWindow);

// "中奖啦", beside the main window; 标签1 wraps its text.
void openPrizeWindow(const QWidget& mainWindow, const std::function<void(QWidget& window, QLabel& 标签1)>& created);

// "正确随机数", beside the main window; 标签1 is empty in the design.
void openAnswerWindow(const QWidget& mainWindow, const std::function<void(QLabel& 标签1)>& created);

// "温馨提示" asking to restart the game, beside the main window. "确定" runs
// confirmed, then destroys the notice; "取消", the close box and Esc only
// destroy it.
void openRestartConfirm(const QWidget& mainWindow, const std::function<void()>& confirmed);

// "设置", centred, with no minimise box. "保存" does nothing by itself:
// created connects it.
void openGuessLimitWindow(const std::function<void(QWidget& window, Ui::GuessLimitWindow& form)>& created);

// "游戏说明", centred.
void openGuessRules();

} // namespace games
