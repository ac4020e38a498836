#include "skin/restyle.h"

#include "skin/legible.h"

#include <QApplication>
#include <QToolTip>

namespace skin {

static_assert(int(RoleCount) == int(QPalette::NColorRoles), "the description holds one colour per role");
static_assert(int(GroupCount) == int(QPalette::NColorGroups));
static_assert(int(PlaceholderText) == int(QPalette::PlaceholderText) && int(Inactive) == int(QPalette::Inactive));

namespace {

struct Wish {
    Description description;
    Adjustment adjustment;
    bool passPosted = false;
};

Wish& latestWish()
{
    static Wish wish;
    return wish;
}

// The application palette reaches every widget that has not set a role of
// its own, windows opened later included, and menus (setting it drops the
// per-class palettes). Tooltips take theirs from QToolTip when they open.
void restyle()
{
    Wish& wish = latestWish();
    wish.passPosted = false;
    const QPalette palette = turnedPalette(wish.description, wish.adjustment);
    QToolTip::setPalette(palette);
    QApplication::setPalette(palette);
}

} // namespace

QPalette turnedPalette(const Description& description, const Adjustment& adjustment)
{
    const Palette colours = legiblePalette(description, adjustment);
    QPalette palette;
    for (int group = 0; group < GroupCount; ++group) {
        for (int role = 0; role < RoleCount; ++role) {
            if (role == NoRole)
                continue;
            const Rgb rgb = colours[group][role];
            palette.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                             QColor(rgb.red, rgb.green, rgb.blue));
        }
    }
    return palette;
}

void scheduleRestyle(const Description& description, const Adjustment& adjustment)
{
    Wish& wish = latestWish();
    wish.description = description;
    wish.adjustment = adjustment;
    if (wish.passPosted)
        return;
    wish.passPosted = true;
    QMetaObject::invokeMethod(qApp, &restyle, Qt::QueuedConnection);
}

} // namespace skin
