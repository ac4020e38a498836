#pragma once
// The three colour sliders on the settings panel's skin page: every scroll
// notification the host causes calls apply skin with the positions its handler
// reads; a position set by the program calls nothing.
#include <cstdint>
#include <functional>

namespace Ui { class MainWindow; }

class SkinSliders {
public:
    using ApplySkin = std::function<void(std::int32_t hue, std::int32_t saturation, std::int32_t brightness)>;

    // Connects 滑块条1, 滑块条2 and 滑块条3.
    SkinSliders(Ui::MainWindow& ui, ApplySkin applySkin);

    // Hue: the position of 滑块条1 less 180; saturation and brightness 0.
    void 滑块条1_changed();
    // Hue: the raw position of 滑块条1; saturation: 滑块条2; brightness 0.
    void 滑块条2_changed();
    // The raw positions of all three.
    void 滑块条3_changed();

private:
    Ui::MainWindow& ui_;
    ApplySkin applySkin_;
};
