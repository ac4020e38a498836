#pragma once
// "点击抽奖" (按钮19): opens the prize window, which draws one entry of the
// prize table, shows it and announces it through the banner.
#include "core/prizes.h"
#include "core/text.h"

#include <functional>

class Banner;
class QLabel;
class QPushButton;
class QWidget;

class PrizeDraw {
public:
    // mainWindow places the prize window; banner announces the prize; every
    // draw seeds random from clock.
    PrizeDraw(QWidget& mainWindow, QPushButton& 按钮19, Banner& banner, text::Random& random, text::Clock clock);

    void 按钮19_clicked();

    // Run with each prize drawn, for whatever shows it beyond the window.
    std::function<void(const prizes::Prize&)> drawn;

private:
    // The prize window's creation handler, after its placement: seed, draw,
    // window text, banner push, then the no-win caption.
    void draw(QWidget& window, QLabel& 标签1);

    QWidget& mainWindow_;
    Banner& banner_;
    text::Random& random_;
    text::Clock clock_;
};
