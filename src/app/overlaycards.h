#pragma once
// The games' outcomes as cards for the overlay page, worded for the room.
#include "core/dice.h"
#include "core/guessing.h"
#include "core/prizes.h"
#include "overlay/overlaystate.h"

#include <string>

namespace overlaycards {

overlay::Card prize(const prizes::Prize& prize);
overlay::Card dice(const dice::Faces& faces);
// typed is the guess as the host typed it (program bytes).
overlay::Card guess(const std::string& typed, const guessing::Answer& answer);

} // namespace overlaycards
