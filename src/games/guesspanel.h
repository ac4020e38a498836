#pragma once
// The number-guessing game on its guess panel 选择夹3: its handlers, its
// popups and its state (hidden number, limit, level caption), which live
// here and nowhere else. A game starts from the level panel's "开始游戏"
// and ends back on the level panel.
#include "core/guessing.h"
#include "core/text.h"
#include "games/guessinglimitfile.h"

#include <QFrame>

#include <functional>
#include <memory>
#include <string>

class LevelPanel;
namespace Ui { class GuessPanel; }

class GuessPanel : public QFrame {
public:
    // parent, the main window, places the result popups; levels is the level
    // panel the game starts from; random and clock are the program's
    // generator and tick; all of them outlive the panel. limitFile keeps the limit.
    GuessPanel(QWidget& parent, LevelPanel& levels, text::Random& random, text::Clock clock,
               guessing::LimitFile limitFile);
    ~GuessPanel() override;

    const guessing::Game& game() const { return game_; }

    // "开始游戏" on the level panel.
    void 按钮24_clicked();
    void 按钮27_clicked();
    void 按钮26_clicked();
    void 按钮25_clicked();

    // Run with each guess judged (the text as typed), before its popups.
    std::function<void(const std::string& typed, const guessing::Answer&)> judged;

private:
    // The end of a game: the notice, then the answer window, then the level
    // choice, each step only once the popup before it has closed.
    void endGame(bool won);
    void backToLevels();

    std::unique_ptr<Ui::GuessPanel> ui_;
    const QWidget& mainWindow_;
    LevelPanel& levels_;
    text::Random& random_;
    text::Clock clock_;
    guessing::LimitFile limitFile_;
    guessing::Game game_;
};
