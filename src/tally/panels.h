#pragma once
// The overlay panels over the upper tally: the settings panel opened and
// closed by 按钮20, and the level, prank and dice panels opened from the games
// page. Showing a panel never hides another; their stacking decides what is seen.
#include <functional>

class QWidget;
namespace Ui { class MainWindow; }

class Panels {
public:
    // Connects 按钮20, and the panels' buttons when they are built. Opening the
    // settings panel first runs buildPanels, which builds them when they are
    // not yet and then calls connectPanelButtons.
    Panels(Ui::MainWindow& ui, std::function<void()> buildPanels = {});

    // Connects 按钮21, 按钮23, 按钮28, 按钮31, 按钮32 and 按钮34.
    void connectPanelButtons();

    // Opens the settings panel when 按钮20 reads "更多设置"; otherwise closes
    // every tab-control panel (the dice panel stays). Also the action of 按钮23.
    void 按钮20_clicked();

    // 按钮20's caption and tip while the settings panel is closed.
    static constexpr char16_t openSettingsCaption[] = u"更多设置";
    static constexpr char16_t openSettingsTip[] = u"点击打开更多设置，各种小游戏尽在其中";

private:
    void 按钮21_clicked();
    void 按钮28_clicked();
    void 按钮31_clicked();
    void 按钮32_clicked();
    void 按钮34_clicked();
    void hide(QWidget* panel);

    Ui::MainWindow& ui_;
    std::function<void()> buildPanels_;
};
