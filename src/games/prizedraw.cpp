/*
 * Ties 按钮19 to the prize window. Its created callback, draw, picks a prize using random_ and the
 * clock's current tick. It then fills the label and pushes the banner text, sets the no-win
 * caption and tells drawn.
 */
#include "games/prizedraw.h"

#include "core/prizes.h"
#include "games/popups.h"
#include "gui/controls.h"
#include "tally/banner.h"

#include <QPushButton>

PrizeDraw::PrizeDraw(QWidget& mainWindow, QPushButton& 按钮19, Banner& banner, text::Random& random, text::Clock clock)
    : mainWindow_(mainWindow), banner_(banner), random_(random), clock_(std::move(clock))
{
    // Connected with the button as context, so the link ends with the button.
    QObject::connect(&按钮19, &QPushButton::clicked, &按钮19, [this] { 按钮19_clicked(); });
}

void PrizeDraw::按钮19_clicked()
{
    games::openPrizeWindow(mainWindow_, [this](QWidget& window, QLabel& 标签1) { draw(window, 标签1); });
}

void PrizeDraw::draw(QWidget& window, QLabel& 标签1)
{
    const prizes::Prize& prize = prizes::prize(prizes::draw(random_, clock_()));
    gui::setText(&标签1, gui::bytes(prize.windowText));
    // Into the banner as its input's text would go: 编辑框11 is left empty.
    banner_.push(gui::bytes(prize.bannerText));
    if (prize.noWin)
        gui::setText(&window, gui::bytes(prizes::noWinCaption));
    // drawn is optional; unset, the draw ends here.
    if (drawn)
        drawn(prize);
}
