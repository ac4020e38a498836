#pragma once
// The settings panel's skin page 皮肤设置页 with its three colour sliders:
// every scroll notification the host causes calls apply skin with the
// positions its handler reads; a position set by the program calls nothing.
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

namespace Ui { class SkinPage; }

class SkinPage : public QWidget {
public:
    using ApplySkin = std::function<void(std::int32_t hue, std::int32_t saturation, std::int32_t brightness)>;

    // Connects 滑块条1, 滑块条2 and 滑块条3; they apply nothing until
    // setApplySkin gives them the engine.
    explicit SkinPage(QWidget* parent = nullptr);
    ~SkinPage() override;

    void setApplySkin(ApplySkin applySkin) { applySkin_ = std::move(applySkin); }

    // Hue: the position of 滑块条1 less 180; saturation and brightness 0.
    void 滑块条1_changed();
    // Hue: the raw position of 滑块条1; saturation: 滑块条2; brightness 0.
    void 滑块条2_changed();
    // The raw positions of all three.
    void 滑块条3_changed();

private:
    void apply(std::int32_t hue, std::int32_t saturation, std::int32_t brightness);

    std::unique_ptr<Ui::SkinPage> ui_;
    ApplySkin applySkin_;
};
