#include "games/prizedraw.h"

#include "core/prizes.h"
#include "games/popups.h"
#include "gui/controls.h"
#include "tally/banner.h"
#include "ui_mainwindow.h"

PrizeDraw::PrizeDraw(QWidget& mainWindow, Ui::MainWindow& ui, Banner& banner, text::Random& random, text::Clock clock)
    : mainWindow_(mainWindow), ui_(ui), banner_(banner), random_(random), clock_(std::move(clock))
{
    QObject::connect(ui_.按钮19, &QPushButton::clicked, ui_.按钮19, [this] { 按钮19_clicked(); });
}

void PrizeDraw::按钮19_clicked()
{
    games::openPrizeWindow(mainWindow_, [this](QWidget& window, QLabel& 标签1) { draw(window, 标签1); });
}

void PrizeDraw::draw(QWidget& window, QLabel& 标签1)
{
    const prizes::Prize& prize = prizes::prize(prizes::draw(random_, clock_()));
    gui::setText(&标签1, gui::bytes(prize.windowText));
    gui::setText(ui_.编辑框11, gui::bytes(prize.bannerText));
    banner_.push();
    if (prize.noWin)
        gui::setText(&window, gui::bytes(prizes::noWinCaption));
    if (drawn)
        drawn(prize);
}
