#pragma once
// The settings panel's games page 小游戏页: a button per game, 按钮21 (数猜游戏),
// 按钮28 (装逼神器), 按钮32 (摇 骰 子) and 按钮35 (围猫游戏). What each opens is
// the assembler's: the page knows none of the games.
#include <QWidget>

#include <memory>

class QPushButton;
namespace Ui { class GamesPage; }

class GamesPage : public QWidget {
public:
    explicit GamesPage(QWidget* parent = nullptr);
    ~GamesPage() override;

    // A button for a game beyond the page's own, named name, in the page's
    // first free place: the grid of its buttons (the columns of 按钮21, 按钮28
    // and 按钮32, rows as far apart as 按钮21 and 按钮35), row by row, as far
    // down as its background reaches. None when every place is taken.
    QPushButton* addButton(const QString& name, const QString& caption);

private:
    std::unique_ptr<Ui::GamesPage> ui_;
};
