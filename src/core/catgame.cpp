#include "core/catgame.h"

namespace cat {

namespace {

constexpr int fixedWallCount = 9;

} // namespace

void newGame(Game& game, text::Random& random, const text::Clock& clock)
{
    game.cells.fill(Free);
    game.state = InPlay;
    game.catCell = startCell;
    game.path.clear();
    for (int placed = 0; placed < fixedWallCount;) {
        // Seeded afresh before every draw, as every game of the program does.
        random.seed(clock());
        const int n = random.between(1, cellCount);
        if (n == game.catCell || game.cells[n - 1] != Free)
            continue;
        game.cells[n - 1] = FixedWall;
        ++placed;
    }
}

Outcome catStep(Game& game)
{
    const Outcome outcome = plan(game.cells, game.catCell, game.distance, game.path);
    // A caught cat's path holds only its target: it never moves.
    if (game.path.size() > 1) {
        game.catCell = game.path[1];
        game.path.erase(game.path.begin());
    }
    return outcome;
}

MoveEnd endOfMove(const Game& game)
{
    int offBoard = 0;
    int walls = 0;
    for (const int m : neighbours(game.catCell)) {
        if (m == 0)
            ++offBoard;
        else if (game.cells[m - 1] != Free)
            ++walls;
    }
    if (offBoard > 0)
        return MoveEnd::Escaped;
    if (walls == 6)
        return MoveEnd::Caught;
    return MoveEnd::Continues;
}

} // namespace cat
