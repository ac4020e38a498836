#include "skin/sliders.h"

#include "ui_mainwindow.h"

SkinSliders::SkinSliders(Ui::MainWindow& ui, ApplySkin applySkin)
    : ui_(ui)
    , applySkin_(std::move(applySkin))
{
    // Every scroll notification: an arrow key or a page step, also one that
    // cannot move the slider any further, and each step of a drag; the end of
    // a drag triggers none. The position is already the new one, the value
    // not yet.
    QObject::connect(ui_.滑块条1, &QSlider::actionTriggered, ui_.滑块条1, [this] { 滑块条1_changed(); });
    QObject::connect(ui_.滑块条2, &QSlider::actionTriggered, ui_.滑块条2, [this] { 滑块条2_changed(); });
    QObject::connect(ui_.滑块条3, &QSlider::actionTriggered, ui_.滑块条3, [this] { 滑块条3_changed(); });
}

void SkinSliders::滑块条1_changed()
{
    // Subtracted as real numbers and truncated: exact for whole positions.
    applySkin_(std::int32_t(ui_.滑块条1->sliderPosition() - 180.0), 0, 0);
}

void SkinSliders::滑块条2_changed()
{
    applySkin_(ui_.滑块条1->sliderPosition(), ui_.滑块条2->sliderPosition(), 0);
}

void SkinSliders::滑块条3_changed()
{
    applySkin_(ui_.滑块条1->sliderPosition(), ui_.滑块条2->sliderPosition(), ui_.滑块条3->sliderPosition());
}
