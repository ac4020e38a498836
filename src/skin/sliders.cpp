#include "skin/sliders.h"

#include "ui_mainwindow.h"

SkinSliders::SkinSliders(Ui::MainWindow& ui, ApplySkin applySkin)
    : ui_(ui)
    , applySkin_(std::move(applySkin))
{
    // A drag changes the value at every step (the sliders track), as the
    // scroll notifications do; the end of a drag changes nothing.
    QObject::connect(ui_.滑块条1, &QSlider::valueChanged, ui_.滑块条1, [this] { 滑块条1_changed(); });
    QObject::connect(ui_.滑块条2, &QSlider::valueChanged, ui_.滑块条2, [this] { 滑块条2_changed(); });
    QObject::connect(ui_.滑块条3, &QSlider::valueChanged, ui_.滑块条3, [this] { 滑块条3_changed(); });
}

void SkinSliders::滑块条1_changed()
{
    // Subtracted as real numbers and truncated: exact for whole positions.
    applySkin_(std::int32_t(ui_.滑块条1->value() - 180.0), 0, 0);
}

void SkinSliders::滑块条2_changed()
{
    applySkin_(ui_.滑块条1->value(), ui_.滑块条2->value(), 0);
}

void SkinSliders::滑块条3_changed()
{
    applySkin_(ui_.滑块条1->value(), ui_.滑块条2->value(), ui_.滑块条3->value());
}
