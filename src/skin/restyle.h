#pragma once
// The Qt side of the theming engine: the palette made from a description and
// the pass that gives it to every window.
#include "skin/colour.h"
#include "skin/description.h"

#include <QPalette>

namespace skin {

// Every colour role of every group, turned by adjustment within the
// bounds that keep every text legible (skin/legible.h).
QPalette turnedPalette(const Description& description, const Adjustment& adjustment);

// Keeps description and adjustment as the latest wish and, unless a pass is
// already waiting, posts one to the event loop. Application thread only.
void scheduleRestyle(const Description& description, const Adjustment& adjustment);

} // namespace skin
