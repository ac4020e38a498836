#pragma once
// The guessing game's level panel 选择夹2: the four levels with the custom
// range, "开始游戏" (按钮24), "游戏说明" (按钮22) and "退出游戏" (按钮23).
// The game itself is on the guess panel, which starts from here and comes
// back here when a game ends.
#include "core/guessing.h"

#include <QFrame>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ui { class LevelPanel; }

class LevelPanel : public QFrame {
public:
    explicit LevelPanel(QWidget* parent);
    ~LevelPanel() override;

    // The first checked of 单选框1 to 单选框4; none before the host picks one.
    std::optional<guessing::Level> selectedLevel() const;
    // The custom range as typed: 最低数 (编辑框4) and 最高数 (编辑框3).
    std::string lowest() const;
    std::string highest() const;
    // Gives 开始游戏 the keyboard focus.
    void focusStart();

    void fixedLevel_clicked();
    void 单选框4_clicked();
    void 按钮22_clicked();

    // Run by "开始游戏" and by "退出游戏".
    std::function<void()> started;
    std::function<void()> exited;

private:
    std::unique_ptr<Ui::LevelPanel> ui_;
};
