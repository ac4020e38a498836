#include "cat/catwindow.h"

#include "core/board.h"
#include "gui/aboutbox.h"
#include "gui/controls.h"
#include "gui/messagebox.h"
#include "gui/windows.h"

#include <QCloseEvent>

#include <string>

CatWindow::CatWindow(cat::Game& game, text::Random& random, text::Clock clock, QWidget* parent)
    : QMainWindow(parent)
    , game_(game)
    , random_(random)
    , clock_(std::move(clock))
    , emptyPicture_(QStringLiteral(":/cat/empty.gif"))
    , catPicture_(QStringLiteral(":/cat/cat.gif"))
    , fixedWallPicture_(QStringLiteral(":/cat/fixedwall.gif"))
    , playerWallPicture_(QStringLiteral(":/cat/playerwall.gif"))
{
    ui_.setupUi(this);
    // The client area holds exactly the menu bar and the canvas, and the
    // canvas keeps its size: the window cannot be resized.
    ui_.centralwidget->setFixedSize(cat::canvasWidth, cat::canvasHeight);
    setFixedSize(cat::canvasWidth, menuBar()->sizeHint().height() + cat::canvasHeight);
    gui::centreOnScreen(this);
    setupMenu();
    setupCanvas();
}

void CatWindow::setupMenu()
{
    connect(ui_.开始游戏, &QAction::triggered, this, [this] { 开始游戏_triggered(); });
    connect(ui_.关于, &QAction::triggered, this, [this] { 关于_triggered(); });
}

void CatWindow::setupCanvas()
{
    connect(ui_.画板1, &gui::Canvas::pressed, this, [this](int x, int y) { 画板1_pressed(x, y); });
}

void CatWindow::closeEvent(QCloseEvent* event)
{
    emit closing();
    QMainWindow::closeEvent(event);
}

void CatWindow::开始游戏_triggered()
{
    cat::newGame(game_, random_, clock_);
    for (int n = 1; n <= cat::cellCount; ++n)
        drawCell(n, emptyPicture_);
    drawCell(game_.catCell, catPicture_);
    for (int n = 1; n <= cat::cellCount; ++n) {
        if (game_.cells[n - 1] == cat::FixedWall)
            drawCell(n, fixedWallPicture_);
    }
}

void CatWindow::关于_triggered()
{
    gui::aboutBox(gui::bytes(u"围猫游戏"), gui::bytes(u"由 Selvane 制作"));
}

void CatWindow::画板1_pressed(int x, int y)
{
    if (game_.state != cat::InPlay)
        return;
    const int n = cat::cellAtPoint(x, y, [this](int px, int py) { return ui_.画板1->pixel(px, py); });
    if (n == 0 || n == game_.catCell || game_.cells[n - 1] != cat::Free)
        return;
    drawCell(n, playerWallPicture_);
    game_.cells[n - 1] = cat::PlayerWall;
    catStep();
    if (game_.state != cat::InPlay)
        return;
    switch (cat::endOfMove(game_)) {
    case cat::MoveEnd::Escaped: escapeReport(); break;
    case cat::MoveEnd::Caught: catchReport(); break;
    case cat::MoveEnd::Continues: break;
    }
}

void CatWindow::catStep()
{
    const int from = game_.catCell;
    if (cat::catStep(game_) == cat::Outcome::Caught)
        catchReport();
    if (game_.catCell != from) {
        drawCell(from, emptyPicture_);
        drawCell(game_.catCell, catPicture_);
    }
}

void CatWindow::escapeReport()
{
    endGame(gui::bytes(u"猫逃跑了！"));
}

void CatWindow::catchReport()
{
    endGame(gui::bytes(u"猫被抓住啦！一共用了") + text::ofWhole(cat::playerWallCount(game_.cells)) + gui::bytes(u"步。"));
}

void CatWindow::endGame(std::string_view message)
{
    gui::messageBox(message, gui::InformationIcon, gui::bytes(u"游戏结束"));
    game_.state = cat::Over;
}

void CatWindow::drawCell(int n, const QImage& picture)
{
    const cat::Position at = cat::cellPosition(n);
    ui_.画板1->draw(picture, at.x, at.y, cat::canvasColour);
}
