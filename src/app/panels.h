#pragma once
// The overlay panels over the upper tally, one row each in the panel table
// (panelrows.cpp), built when the settings panel first opens: the settings
// panel, opened and closed by 按钮20, and the panels opened from its pages.
// Showing a panel never hides another; their stacking decides what is seen.
#include "core/text.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <span>
#include <string>
#include <vector>

class OverlayControl;
class QPushButton;
class Tray;

// What a row's builder may use: the main window its panel is a child of and
// the program's parts the panel's game reaches.
struct PanelNeeds {
    QWidget& window;
    text::Random& random;
    text::Clock clock;
    // The skin engine's path as it is when a slider moves (none: no skin).
    const std::string* skinEnginePath;
    OverlayControl& overlay;
    Tray& tray;
    std::function<void()> playTopUpSound;
    // What 按钮20 does: with the settings panel open, closes it and every
    // panel that goes with it.
    std::function<void()> closeSettings;
    // The panels of the rows above, bottom up.
    std::vector<QWidget*> built;

    // The panel of a row above that is a T.
    template <class T>
    T& panel() const
    {
        for (QWidget* each : built)
            if (auto* found = dynamic_cast<T*>(each))
                return *found;
        qFatal("a panel row needs a panel no row above it built");
    }
};

// One panel. build makes it as a child of needs.window, each row's above
// the rows' before it; the table moves it to its place.
struct PanelRow {
    // Its top left corner in the main window.
    QPoint place;
    // The button on a panel above that shows it; none: its game shows it.
    const char16_t* opening = nullptr;
    // For a game added to the games page: the caption of its opening button,
    // which the page makes in its first free place. None: a form has it.
    const char16_t* openingCaption = nullptr;
    // Its own button that hides it; none: it has none.
    const char16_t* closing = nullptr;
    // Hidden when the settings panel closes (关闭设置, 退出游戏).
    bool closesWithSettings = true;
    QWidget* (*build)(PanelNeeds& needs) = nullptr;
};

// The program's panels, bottom up; the first is the settings panel.
std::span<const PanelRow> panelRows();

class Panels {
public:
    // Connects 按钮20. Opening the settings panel first runs buildPanels,
    // which calls build when the panels are not built yet.
    Panels(QPushButton& 按钮20, std::function<void()> buildPanels);
    ~Panels() { destroy(); }

    // Destroys the built panels, the topmost first. Their games call into
    // parts of the window that go before its children, so the window runs
    // this first.
    void destroy();

    // Builds every row's panel and connects their buttons.
    void build(PanelNeeds needs, std::span<const PanelRow> rows);
    bool built() const { return !panels_.empty(); }

    // The built panel that is a T; none before the panels are built.
    template <class T>
    T* find() const
    {
        for (const Built& each : panels_)
            if (auto* found = dynamic_cast<T*>(each.panel.data()))
                return found;
        return nullptr;
    }

    // Opens the settings panel when 按钮20 reads "更多设置"; otherwise closes
    // every panel that goes with the settings panel.
    void 按钮20_clicked();

    // 按钮20's caption and tip while the settings panel is closed.
    static constexpr char16_t openSettingsCaption[] = u"更多设置";
    static constexpr char16_t openSettingsTip[] = u"点击打开更多设置，各种小游戏尽在其中";

private:
    struct Built {
        QPointer<QWidget> panel;
        const PanelRow* row;
    };

    void connectButton(QWidget& window, const char16_t* name, std::function<void()> clicked);
    void hide(QWidget* panel);

    QPushButton& 按钮20_;
    std::function<void()> buildPanels_;
    std::vector<Built> panels_;
};
