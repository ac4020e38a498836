#pragma once
// The circle-the-cat game as a value: the board, where the cat sits, its
// planned way, and whether a game is in play. The window only draws it and
// reports clicks; the rules below change it.
#include "core/board.h"
#include "core/planner.h"
#include "core/text.h"

#include <array>
#include <vector>

namespace cat {

// The program's game state codes.
enum GameState { NoGame = 0, InPlay = 1, Over = 2 };

struct Game {
    Cells cells{};
    GameState state = NoGame;
    int catCell = 0;
    std::vector<int> path;
    std::array<int, cellCount> distance{};
};

// A fresh game: every cell free, the cat on the start cell, an empty way, and
// nine fixed walls on free cells away from the cat, each drawn after seeding
// the generator afresh from the clock.
void newGame(Game& game, text::Random& random, const text::Clock& clock);

// The cat's turn: plans its way and, when it has one, takes the first step
// along it. Caught means the cat's region holds no border cell to run for.
Outcome catStep(Game& game);

enum class MoveEnd { Continues, Escaped, Caught };
// After the cat's step: escaped when it stands on the border, caught when all
// six neighbours are walls.
MoveEnd endOfMove(const Game& game);

} // namespace cat
