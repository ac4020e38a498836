// The panel table: one row per overlay panel, bottom up, with its place, the
// buttons that show and hide it, and how it is built from what it needs.
#include "app/overlaycards.h"
#include "app/overlaycontrol.h"
#include "app/panels.h"
#include "app/settingspanel.h"
#include "games/dicepanel.h"
#include "games/guesspanel.h"
#include "games/levelpanel.h"
#include "games/prankpanel.h"
#include "gui/program.h"
#include "skin/applyskin.h"
#include "skin/skinpage.h"
#include "tally/tray.h"

std::span<const PanelRow> panelRows()
{
    static const PanelRow rows[] = {
        // 选择夹1, the settings panel: 按钮20 opens and closes it.
        {.place = {2, 32}, .build = [](PanelNeeds& needs) -> QWidget* {
             auto* panel = new SettingsPanel(&needs.window);
             panel->skinPage().setApplySkin(
                 [path = needs.skinEnginePath](std::int32_t hue, std::int32_t saturation, std::int32_t brightness) {
                     skin::applySkin(path ? *path : std::string(), hue, saturation, brightness);
                 });
             needs.tray.connectPortrait(panel->portrait());
             return panel;
         }},
        // 选择夹2, the guessing game's levels: its "退出游戏" closes the settings.
        {.place = {2, -3}, .opening = u"按钮21", .build = [](PanelNeeds& needs) -> QWidget* {
             auto* panel = new LevelPanel(&needs.window);
             panel->exited = needs.closeSettings;
             return panel;
         }},
        // 选择夹3, the guessing game itself, started from its levels.
        {.place = {2, 0}, .build = [](PanelNeeds& needs) -> QWidget* {
             const QString run = gui::runDirectory();
             auto* panel = new GuessPanel(needs.window, needs.panel<LevelPanel>(), needs.random, needs.clock,
                                          guessing::LimitFile(run, gui::configDirectory(), gui::isSystemFolder(run)));
             panel->judged = [&overlay = needs.overlay](const std::string& typed, const guessing::Answer& answer) {
                 overlay.showCard(overlaycards::guess(typed, answer));
             };
             return panel;
         }},
        // 选择夹4, the show-off prank.
        {.place = {1, 2}, .opening = u"按钮28", .closing = u"按钮31", .build = [](PanelNeeds& needs) -> QWidget* {
             return new PrankPanel(needs.window, needs.playTopUpSound);
         }},
        // 分组框19, the dice: they stay over the tally when the settings close.
        {.place = {0, 0}, .opening = u"按钮32", .closing = u"按钮34", .closesWithSettings = false,
         .build = [](PanelNeeds& needs) -> QWidget* {
             auto* panel = new DicePanel(&needs.window, needs.random, needs.clock);
             panel->thrown = [&overlay = needs.overlay](const dice::Faces& faces) {
                 overlay.showCard(overlaycards::dice(faces));
             };
             return panel;
         }},
    };
    return rows;
}
