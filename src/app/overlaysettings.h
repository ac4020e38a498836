#pragma once
// "直播画面设置…": the teams' colours on the overlay, with a preview of the PK
// bar, and the hide and swap keys. Every change applies at once, to the page
// too, and is remembered; picking a colour shows it live, and cancelling the
// colour picker puts the colour back.
#include "app/overlaycontrol.h"

#include <memory>

class QColorDialog;
class QWidget;
namespace Ui { class OverlaySettingsWindow; }

class OverlaySettings {
public:
    // control and mainWindow outlive the window.
    OverlaySettings(OverlayControl& control, QWidget& mainWindow);
    ~OverlaySettings();

    // Shows the window (again) and brings it to the front.
    void open();

    QWidget& window() { return *window_; }
    // The colour picker while open for a side, else null.
    QColorDialog* picker() { return picker_; }
    void pickColour(OverlayControl::Side side);

private:
    void showColours();
    void keysEdited();

    OverlayControl& control_;
    std::unique_ptr<QWidget> window_;
    std::unique_ptr<Ui::OverlaySettingsWindow> ui_;
    QColorDialog* picker_ = nullptr;
};
