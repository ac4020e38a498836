#pragma once
// The settings panel's games page 小游戏页: a button per game, 按钮21 (数猜游戏),
// 按钮28 (装逼神器), 按钮32 (摇 骰 子) and 按钮35 (围猫游戏). What each opens is
// the assembler's: the page knows none of the games.
#include <QWidget>

#include <memory>

namespace Ui { class GamesPage; }

class GamesPage : public QWidget {
public:
    explicit GamesPage(QWidget* parent = nullptr);
    ~GamesPage() override;

private:
    std::unique_ptr<Ui::GamesPage> ui_;
};
