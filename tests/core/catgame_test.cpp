// The cat game's rules on a plain value: new-game placement from a handed-in
// clock, the cat's step and the end-of-move check.
#include "core/catgame.h"

#include <QList>
#include <QTest>

#include <set>

Q_DECLARE_METATYPE(cat::MoveEnd)

namespace {

cat::Game inPlay(const QList<int>& fixedWalls, const QList<int>& playerWalls, int catCell)
{
    cat::Game game;
    for (const int n : fixedWalls)
        game.cells[n - 1] = cat::FixedWall;
    for (const int n : playerWalls)
        game.cells[n - 1] = cat::PlayerWall;
    game.catCell = catCell;
    game.state = cat::InPlay;
    return game;
}

std::set<int> fixedWalls(const cat::Game& game)
{
    std::set<int> walls;
    for (int n = 1; n <= cat::cellCount; ++n)
        if (game.cells[n - 1] == cat::FixedWall)
            walls.insert(n);
    return walls;
}

} // namespace

class CatGameTest : public QObject {
    Q_OBJECT
private slots:
    void newGameStartsFreshWithNineFixedWalls();
    void newGameIsFixedByItsClock();
    void catStep();
    void endOfMove_data();
    void endOfMove();
};

void CatGameTest::newGameStartsFreshWithNineFixedWalls()
{
    cat::Game game = inPlay({3}, {30, 40}, 12);
    game.state = cat::Over;
    game.path = {12, 1};
    text::Random random;
    int reads = 0;
    // A clock that never moves: the generator's counter still varies the draws.
    cat::newGame(game, random, [&] { ++reads; return 5000u; });

    QCOMPARE(game.state, cat::InPlay);
    QCOMPARE(game.catCell, cat::startCell);
    QVERIFY(game.path.empty());
    QCOMPARE(cat::playerWallCount(game.cells), 0);
    const std::set<int> walls = fixedWalls(game);
    QCOMPARE(walls.size(), std::size_t(9));
    QVERIFY(!walls.count(cat::startCell));
    // Seeded afresh before every draw; draws that hit the cat or a wall are redrawn.
    QVERIFY(reads >= 9);
}

void CatGameTest::newGameIsFixedByItsClock()
{
    const auto play = [](std::uint32_t start) {
        cat::Game game;
        text::Random random;
        std::uint32_t tick = start;
        cat::newGame(game, random, [&] { return tick += 7; });
        return fixedWalls(game);
    };
    QCOMPARE(play(1000), play(1000));
    QVERIFY(play(1000) != play(2000));
}

void CatGameTest::catStep()
{
    // No walls: from the centre the way runs 61, 50, 38, 27, 15, 4.
    cat::Game open = inPlay({}, {}, 61);
    QCOMPARE(cat::catStep(open), cat::Outcome::WayFound);
    QCOMPARE(open.catCell, 50);
    QCOMPARE(open.path, (std::vector<int>{50, 38, 27, 15, 4}));

    // Sealed in with a free neighbour: caught, and the cat stays.
    cat::Game sealed = inPlay({38, 39}, {49, 51, 60, 62, 72, 73}, 61);
    QCOMPARE(cat::catStep(sealed), cat::Outcome::Caught);
    QCOMPARE(sealed.catCell, 61);
    QCOMPARE(sealed.state, cat::InPlay);
}

void CatGameTest::endOfMove_data()
{
    QTest::addColumn<QList<int>>("walls");
    QTest::addColumn<int>("catCell");
    QTest::addColumn<cat::MoveEnd>("end");
    QTest::newRow("inner cell, open") << QList<int>{} << 61 << cat::MoveEnd::Continues;
    QTest::newRow("five of six neighbours walled") << QList<int>{50, 51, 60, 62, 72} << 61 << cat::MoveEnd::Continues;
    QTest::newRow("all six neighbours walled") << QList<int>{50, 51, 60, 62, 72, 73} << 61 << cat::MoveEnd::Caught;
    QTest::newRow("on the border") << QList<int>{} << 12 << cat::MoveEnd::Escaped;
    QTest::newRow("on the border, every neighbour walled") << QList<int>{1, 2, 13, 23, 24} << 12
                                                           << cat::MoveEnd::Escaped;
}

void CatGameTest::endOfMove()
{
    QFETCH(QList<int>, walls);
    QFETCH(int, catCell);
    QFETCH(cat::MoveEnd, end);
    // Fixed and player walls count alike.
    const QList<int> fixed = walls.mid(0, walls.size() / 2);
    const QList<int> player = walls.mid(walls.size() / 2);
    QCOMPARE(cat::endOfMove(inPlay(fixed, player, catCell)), end);
}

QTEST_GUILESS_MAIN(CatGameTest)
#include "catgame_test.moc"
