#include "skin/skinpage.h"

#include "ui_skinpage.h"

SkinPage::SkinPage(QWidget* parent)
    : QWidget(parent)
    , ui_(std::make_unique<Ui::SkinPage>())
{
    ui_->setupUi(this);
    // Every scroll notification: an arrow key or a page step, also one that
    // cannot move the slider any further, and each step of a drag; the end of
    // a drag triggers none. The position is already the new one, the value
    // not yet.
    QObject::connect(ui_->滑块条1, &QSlider::actionTriggered, this, [this] { 滑块条1_changed(); });
    QObject::connect(ui_->滑块条2, &QSlider::actionTriggered, this, [this] { 滑块条2_changed(); });
    QObject::connect(ui_->滑块条3, &QSlider::actionTriggered, this, [this] { 滑块条3_changed(); });
}

SkinPage::~SkinPage() = default;

void SkinPage::滑块条1_changed()
{
    // Subtracted as real numbers and truncated: exact for whole positions.
    apply(std::int32_t(ui_->滑块条1->sliderPosition() - 180.0), 0, 0);
}

void SkinPage::滑块条2_changed()
{
    apply(ui_->滑块条1->sliderPosition(), ui_->滑块条2->sliderPosition(), 0);
}

void SkinPage::滑块条3_changed()
{
    apply(ui_->滑块条1->sliderPosition(), ui_->滑块条2->sliderPosition(), ui_->滑块条3->sliderPosition());
}

void SkinPage::apply(std::int32_t hue, std::int32_t saturation, std::int32_t brightness)
{
    if (applySkin_)
        applySkin_(hue, saturation, brightness);
}
