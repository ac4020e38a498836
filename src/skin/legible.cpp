#include "skin/legible.h"

#include <algorithm>
#include <initializer_list>

namespace skin {

namespace {

constexpr std::initializer_list<Role> windowSurfaces{Window, Base, AlternateBase, ToolTipBase};

// The surfaces each text colour is drawn on.
struct Ink {
    Role role;
    std::initializer_list<Role> surfaces;
    bool quiet = false;
};
constexpr std::initializer_list<Ink> inks{
    {WindowText, {Window, Base, Button}},
    {Text, {Base, AlternateBase, Window}},
    {ButtonText, {Button, Window}},
    {ToolTipText, {ToolTipBase}},
    {Link, {Base, Window}},
    {LinkVisited, {Base, Window}},
    {PlaceholderText, {Base}, true},
};

// The highest luminance a text may have for ratio against a surface.
double darkEnough(double surface, double ratio)
{
    return (surface + 0.05) / ratio - 0.05;
}

} // namespace

Palette legiblePalette(const Description& description, const Adjustment& adjustment)
{
    const double windowFloor = luminance(plainWindow);
    Palette palette{};
    for (int g = 0; g < GroupCount; ++g) {
        const auto& colours = description.palette[g];
        auto& out = palette[g];
        for (int role = 0; role < RoleCount; ++role)
            out[role] = turn(colours[role], adjustment);
        for (Role surface : windowSurfaces)
            out[surface] = turnNoDarkerThan(colours[surface], adjustment, windowFloor);
        out[Button] = turnNoDarkerThan(colours[Button], adjustment, buttonFloor);

        for (const Ink& ink : inks) {
            const double ratio = ink.quiet || g == Disabled ? quietTextContrast : textContrast;
            double highest = 1.0;
            for (Role surface : ink.surfaces)
                highest = std::min(highest, darkEnough(luminance(out[surface]), ratio));
            out[ink.role] = turnNoLighterThan(colours[ink.role], adjustment, highest);
        }

        // The selection: whichever of the two is darker gets darker.
        const double ratio = g == Disabled ? quietTextContrast : textContrast;
        const double selected = luminance(out[HighlightedText]);
        if (selected >= luminance(out[Highlight]))
            out[Highlight] = turnNoLighterThan(colours[Highlight], adjustment, darkEnough(selected, ratio));
        else
            out[HighlightedText] = turnNoLighterThan(colours[HighlightedText], adjustment,
                                                     darkEnough(luminance(out[Highlight]), ratio));
    }
    return palette;
}

} // namespace skin
