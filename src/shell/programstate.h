#pragma once
// What lives as long as the process: created by main() before the main window
// and handed out piece by piece. Each subsystem keeps its own state; only what
// outlives every window is here. No subsystem includes this header.
#include "core/catgame.h"
#include "core/text.h"

#include <string>

struct ProgramState {
    std::string skinEnginePath;
    // Outlives the cat window and the main window.
    cat::Game catGame;
    // Shared by every game's draws.
    text::Random random;
};
