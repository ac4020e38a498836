#pragma once
// The number-guessing game on the main window's level panel 选择夹2 and guess
// panel 选择夹3: its handlers, its popups and its state (hidden number, limit,
// level caption), which live here and nowhere else. "退出游戏" (按钮23) is the
// panel switch's, which wires it to the action of 按钮20.
#include "core/guessing.h"
#include "core/text.h"
#include "games/guessinglimitfile.h"

#include <functional>
#include <string>

class QWidget;
namespace Ui { class MainWindow; }

class Guessing {
public:
    // mainWindow places the result popups; random and clock are the program's
    // generator and tick; all of them outlive the game. limitFile keeps the limit.
    Guessing(Ui::MainWindow& ui, const QWidget& mainWindow, text::Random& random, text::Clock clock,
             guessing::LimitFile limitFile);

    const guessing::Game& game() const { return game_; }

    void fixedLevel_clicked();
    void 单选框4_clicked();
    void 按钮24_clicked();
    void 按钮27_clicked();
    void 按钮26_clicked();
    void 按钮25_clicked();
    void 按钮22_clicked();

    // Run with each guess judged (the text as typed), before its popups.
    std::function<void(const std::string& typed, const guessing::Answer&)> judged;

private:
    // The end of a game: the notice, then the answer window, then the level
    // choice, each step only once the popup before it has closed.
    void endGame(bool won);
    void backToLevels();

    Ui::MainWindow& ui_;
    const QWidget& mainWindow_;
    text::Random& random_;
    text::Clock clock_;
    guessing::LimitFile limitFile_;
    guessing::Game game_;
};
