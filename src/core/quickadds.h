#pragma once
// The twelve quick-add buttons: which team each adds to and how much, and the
// keys that click it (the settings file's entry and the keys without one).
#include "core/tallymodel.h"

#include <string_view>

namespace tally {

struct QuickAdd {
    Team team;
    double amount;
    std::u16string_view button;
    std::string_view settingsKey;
    std::string_view defaultKeys; // portable key text
};

inline constexpr QuickAdd quickAdds[] = {
    {Team::Lollipop, 10, u"按钮2", "quickAddLollipop10", "Ctrl+Alt+1"},
    {Team::Lollipop, 33, u"按钮3", "quickAddLollipop33", "Ctrl+Alt+2"},
    {Team::Lollipop, 66, u"按钮4", "quickAddLollipop66", "Ctrl+Alt+3"},
    {Team::Lollipop, 199, u"按钮5", "quickAddLollipop199", "Ctrl+Alt+4"},
    {Team::Lollipop, 521, u"按钮6", "quickAddLollipop521", "Ctrl+Alt+5"},
    {Team::Lollipop, 1314, u"按钮7", "quickAddLollipop1314", "Ctrl+Alt+6"},
    {Team::Duck, 10, u"按钮9", "quickAddDuck10", "Ctrl+Alt+Shift+1"},
    {Team::Duck, 33, u"按钮10", "quickAddDuck33", "Ctrl+Alt+Shift+2"},
    {Team::Duck, 66, u"按钮11", "quickAddDuck66", "Ctrl+Alt+Shift+3"},
    {Team::Duck, 199, u"按钮12", "quickAddDuck199", "Ctrl+Alt+Shift+4"},
    {Team::Duck, 521, u"按钮13", "quickAddDuck521", "Ctrl+Alt+Shift+5"},
    {Team::Duck, 1314, u"按钮14", "quickAddDuck1314", "Ctrl+Alt+Shift+6"},
};

} // namespace tally
