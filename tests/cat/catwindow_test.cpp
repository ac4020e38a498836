/*
 * Drives the cat-catching window through its menu actions and canvas clicks, and checks both the
 * shared cat::Game value and the pixels drawn on the canvas after each step. init gives each test
 * a fresh game and window. arrange then overwrites the board and repaints the canvas, so later
 * clicks start from a known layout. Cell pictures are compared pixel for pixel with the resource
 * images. Message boxes are answered by support::AnswerModals, which records each one, and the
 * clock handed to the window counts up so successive new games see different clock values.
 */
#include "cat/catwindow.h"
#include "cat/opencatgame.h"
#include "core/board.h"
#include "gui/canvas.h"
#include "core/catgame.h"
#include "support/modal.h"

#include <QAction>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <memory>
#include <set>

namespace {

// The index is a cell state, since cell states from game.cells are passed straight in, or
// catPicture for the cat. The static array loads the images once, converted to the same RGB32
// format as the grey canvas image built in formHasItsMenusAndGreyCanvas.
const QImage& picture(int kind)
{
    static const QImage pictures[] = {
        QImage(":/cat/empty.gif").convertToFormat(QImage::Format_RGB32),
        QImage(":/cat/playerwall.gif").convertToFormat(QImage::Format_RGB32),
        QImage(":/cat/fixedwall.gif").convertToFormat(QImage::Format_RGB32),
        QImage(":/cat/cat.gif").convertToFormat(QImage::Format_RGB32),
    };
    return pictures[kind];
}
constexpr int catPicture = 3;

// Cell pictures are 40x40, so adding 20 to the cell's top-left corner gives the middle of its
// picture.
QPoint centreOf(int n)
{
    const cat::Position p = cat::cellPosition(n);
    return {p.x + 20, p.y + 20};
}

// What a message box showed, and whether the game was still in play then.
struct Shown {
    support::ShownModal box;
    // These stay at -1 unless the AnswerModals callback runs, so a box that never appeared leaves
    // them visibly unset.
    int gameState = -1;
    int catCell = -1;
    QImage canvas;
};

} // namespace

class CatWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formHasItsMenusAndGreyCanvas();
    void clicksBeforeANewGameDoNothing_data();
    void clicksBeforeANewGameDoNothing();
    void newGameDrawsCatAndNineFixedWalls();
    void newGameMidGameClearsTheBoard();
    void ignoredClicks_data();
    void ignoredClicks();
    void wallMakesTheCatStepAlongItsWay();
    void endMessages_data();
    void endMessages();
    void aboutBox();
    void openingHidesTheMainWindowAndNeverCopies();

private:
    gui::Canvas* canvas() const { return window->ui().画板1; }
    void newGame() { window->ui().开始游戏->trigger(); }
    void click(QPoint at) { QTest::mouseClick(canvas(), Qt::LeftButton, {}, at); }
    QImage cellOnCanvas(int n) const;
    // Puts the board into a known position: the given walls, the cat, in
    // play, drawn on the canvas as the window would have drawn it.
    void arrange(const QList<int>& fixedWalls, const QList<int>& playerWalls, int catCell);
    // Every cell on the canvas shows the picture of its state.
    void verifyBoardDrawn();
    // Clicks at, expecting one message box; records it and presses "确定".
    Shown clickExpectingMessage(QPoint at);

    cat::Game game;
    text::Random random;
    // Every draw of a new game reads the clock once.
    text::Clock clock = [this] { return ++ticks; };
    // The count starts at 0, so the first clock read returns 1.
    std::uint32_t ticks = 0;
    std::unique_ptr<CatWindow> window;
};

// Runs before each test function and before each data row. The window is built on the test's own
// game member, so tests read every state change straight from game.
void CatWindowTest::init()
{
    game = cat::Game{};
    window = std::make_unique<CatWindow>(game, random, clock);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void CatWindowTest::cleanup()
{
    // Destroys the window before the next init replaces the game it was built on.
    window.reset();
}

QImage CatWindowTest::cellOnCanvas(int n) const
{
    const cat::Position p = cat::cellPosition(n);
    // Cuts the cell's 40x40 square out of the canvas image at its cell position.
    return canvas()->image().copy(p.x, p.y, 40, 40);
}

void CatWindowTest::arrange(const QList<int>& fixedWalls, const QList<int>& playerWalls, int catCell)
{
    // Cells are numbered from 1 to cellCount and stored at index n - 1. Clearing every cell first
    // means walls from an earlier layout cannot leak into the new one.
    game.cells.fill(cat::Free);
    for (const int n : fixedWalls)
        game.cells[n - 1] = cat::FixedWall;
    for (const int n : playerWalls)
        game.cells[n - 1] = cat::PlayerWall;
    game.catCell = catCell;
    game.state = cat::InPlay;
    canvas()->clear();
    for (int n = 1; n <= cat::cellCount; ++n) {
        const cat::Position p = cat::cellPosition(n);
        // The cat's cell shows the cat picture instead of its own state, matching what
        // verifyBoardDrawn expects.
        canvas()->draw(picture(n == catCell ? catPicture : game.cells[n - 1]), p.x, p.y, cat::canvasColour);
    }
}

void CatWindowTest::verifyBoardDrawn()
{
    for (int n = 1; n <= cat::cellCount; ++n) {
        const int kind = n == game.catCell ? catPicture : game.cells[n - 1];
        QVERIFY2(cellOnCanvas(n) == picture(kind),
                 qPrintable(QStringLiteral("cell %1 should show picture %2").arg(n).arg(kind)));
    }
    // The ground around the discs stays grey.
    for (const QPoint ground : {QPoint(44, 20), QPoint(20, 60), QPoint(530, 20), QPoint(530, 420), QPoint(0, 0)})
        QCOMPARE(canvas()->pixel(ground.x(), ground.y()), cat::canvasColour);
}

Shown CatWindowTest::clickExpectingMessage(QPoint at)
{
    Shown shown;
    // The callback runs while the box is open and before "确定" is pressed. The snapshot therefore
    // shows the state the message was shown in.
    support::AnswerModals answers(QStringLiteral("确定"), [&](QWidget*) {
        shown.gameState = game.state;
        shown.catCell = game.catCell;
        shown.canvas = canvas()->image();
    });
    click(at);
    // QCOMPARE returns from the function it is in when it fails. Inside a lambda, a failure is
    // recorded without leaving this function before it returns a value. The isEmpty guard then
    // avoids indexing an empty list.
    [&] { QCOMPARE(answers.count(), 1); }();
    if (!answers.shown().isEmpty())
        shown.box = answers.shown()[0];
    return shown;
}

void CatWindowTest::formHasItsMenusAndGreyCanvas()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("围猫游戏"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->width(), 544);
    // The height is the menu bar plus the 440-pixel canvas, which sits directly under the menu
    // bar.
    QCOMPARE(window->height(), window->menuBar()->height() + 440);
    QCOMPARE(canvas()->objectName(), QStringLiteral("画板1"));
    QCOMPARE(canvas()->mapTo(window.get(), QPoint(0, 0)), QPoint(0, window->menuBar()->height()));
    QCOMPARE(canvas()->size(), QSize(544, 440));
    // A fresh canvas must be exactly uniform 128-grey in every pixel.
    QImage grey(544, 440, QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    QCOMPARE(canvas()->image(), grey);

    const QList<QAction*> menus = window->menuBar()->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("游戏(&F)"));
    QCOMPARE(menus[0]->menu()->actions().value(0), window->ui().开始游戏);
    QCOMPARE(window->ui().开始游戏->text(), QStringLiteral("开始游戏(&S)"));
    QCOMPARE(menus[1]->text(), QStringLiteral("帮助(&H)"));
    QCOMPARE(menus[1]->menu()->actions().value(0), window->ui().关于);
    QCOMPARE(window->ui().关于->text(), QStringLiteral("关于(&A)"));
}

void CatWindowTest::clicksBeforeANewGameDoNothing_data()
{
    QTest::addColumn<int>("gameState");
    QTest::newRow("no game yet") << 0;
    // A game left in play when the window was last closed: the fresh canvas
    // is all grey, so no click reaches a cell.
    QTest::newRow("game left in play, fresh window") << 1;
}

void CatWindowTest::clicksBeforeANewGameDoNothing()
{
    QFETCH(int, gameState);
    // Rows pass the state as a plain int, 0 or 1. The row for a game left in play also puts the
    // cat on 61.
    game.state = cat::GameState(gameState);
    game.catCell = gameState == 1 ? 61 : 0;
    const cat::Game before = game;
    support::AnswerModals answers{QString()}; // closes any by its close box
    for (const int n : {1, 50, 60, 62, 100, 121})
        click(centreOf(n));
    // Lets any queued reaction to the clicks run before anything is counted or compared.
    QCoreApplication::processEvents();
    QCOMPARE(answers.count(), 0);
    QCOMPARE(game.cells, before.cells);
    QCOMPARE(game.catCell, before.catCell);
    QCOMPARE(int(game.state), gameState);
    // The canvas still shows its ground colour there, so the clicks drew no board.
    QCOMPARE(canvas()->pixel(70, 20), cat::canvasColour);
}

void CatWindowTest::newGameDrawsCatAndNineFixedWalls()
{
    std::set<int> everFixed;
    for (int round = 0; round < 25; ++round) {
        // The path is preset each round so that an empty path afterwards proves newGame cleared
        // it.
        game.path = {5, 6};
        newGame();
        QCOMPARE(game.state, cat::InPlay);
        QCOMPARE(game.catCell, 61);
        QVERIFY(game.path.empty());
        int fixed = 0;
        for (int n = 1; n <= cat::cellCount; ++n) {
            QVERIFY(game.cells[n - 1] == cat::Free || game.cells[n - 1] == cat::FixedWall);
            if (game.cells[n - 1] == cat::FixedWall) {
                ++fixed;
                everFixed.insert(n);
            }
        }
        QCOMPARE(fixed, 9);
        // Index 60 is cell 61, the cat's starting cell. No fixed wall may land there.
        QCOMPARE(game.cells[60], int(cat::Free));
        verifyBoardDrawn();
    }
    // Fresh draws each game, not one layout over and over.
    QVERIFY(everFixed.size() > 9);
}

void CatWindowTest::newGameMidGameClearsTheBoard()
{
    newGame();
    // The earlier newGame puts the window into play. arrange then fills the board with three
    // player walls and moves the cat to 50.
    arrange({1, 2, 3}, {30, 40, 90}, 50);
    newGame();
    QCOMPARE(cat::playerWallCount(game.cells), 0);
    QCOMPARE(game.catCell, 61);
    QCOMPARE(game.state, cat::InPlay);
    verifyBoardDrawn();
}

void CatWindowTest::ignoredClicks_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::newRow("on the cat") << centreOf(61);
    // This point is horizontally centred on cell 61 and one pixel inside the top edge of its
    // 40-pixel picture.
    QTest::newRow("on the cat's rim") << QPoint(264 + 20, 200 + 1);
    QTest::newRow("on a fixed wall") << centreOf(40);
    QTest::newRow("on a player wall") << centreOf(30);
    QTest::newRow("on the ground between discs") << QPoint(44, 20);
    // This point is just inside the top-left corner of a cell picture, which is grey outside the
    // disc.
    QTest::newRow("on the grey corner of a picture") << QPoint(48 * 3 + 1, 40 * 2 + 1);
    QTest::newRow("left of a shifted row") << QPoint(10, 60);
    QTest::newRow("right of an even row") << QPoint(535, 100);
}

void CatWindowTest::ignoredClicks()
{
    QFETCH(QPoint, at);
    newGame();
    // The cat is on 61, with a fixed wall on 40 and a player wall on 30, which the rows for those
    // cells click.
    arrange({40}, {30}, 61);
    const cat::Game before = game;
    const QImage drawn = canvas()->image();
    support::AnswerModals answers{QString()}; // closes any by its close box
    click(at);
    QCoreApplication::processEvents();
    QCOMPARE(answers.count(), 0);
    QCOMPARE(game.cells, before.cells);
    QCOMPARE(game.catCell, 61);
    QCOMPARE(game.state, cat::InPlay);
    // The whole canvas must be unchanged, pixel for pixel.
    QVERIFY(canvas()->image() == drawn);
}

void CatWindowTest::wallMakesTheCatStepAlongItsWay()
{
    newGame();
    arrange({}, {}, 61);
    // Without walls the cat's way from the centre is 61, 50, 38, 27, 15, 4;
    // a wall on 50 turns it toward 5, a wall on 39 then toward 6.
    const struct {
        int wall;
        std::vector<int> way;
    } turns[] = {{50, {61, 51, 39, 28, 16, 5}}, {39, {51, 40, 29, 17, 6}}};
    // The second turn starts from the state the first left, with the cat on 51. Its way therefore
    // begins at 51.
    for (const auto& [wall, way] : turns) {
        cat::Cells expectedCells = game.cells;
        expectedCells[wall - 1] = cat::PlayerWall;
        support::AnswerModals answers{QString()}; // closes any by its close box
        click(centreOf(wall));
        QCoreApplication::processEvents();
        QCOMPARE(answers.count(), 0);
        QCOMPARE(game.cells, expectedCells);
        QCOMPARE(game.catCell, way[1]);
        // After a step, the path runs from the cell the cat now stands on to the border cell.
        QCOMPARE(game.path, std::vector<int>(way.begin() + 1, way.end()));
        QCOMPARE(game.state, cat::InPlay);
        QVERIFY(cellOnCanvas(wall) == picture(cat::PlayerWall));
        // The cell the cat left is repainted as free ground.
        QVERIFY(cellOnCanvas(way[0]) == picture(cat::Free));
        QVERIFY(cellOnCanvas(way[1]) == picture(catPicture));
        verifyBoardDrawn();
    }
}

void CatWindowTest::endMessages_data()
{
    QTest::addColumn<QList<int>>("fixedWalls");
    QTest::addColumn<QList<int>>("playerWalls");
    QTest::addColumn<int>("catCell");
    QTest::addColumn<int>("lastWall");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("catCellAtMessage");
    // The step count is the player walls plus the closing click: 3 + 1 = 4 here, and 5 + 1 = 6 in
    // the next row.
    QTest::newRow("catch: last free neighbour closed")
        << QList<int>{50, 51} << QList<int>{60, 62, 72} << 61 << 73 << QStringLiteral("猫被抓住啦！一共用了4步。") << 61;
    QTest::newRow("catch: region sealed while a neighbour is free")
        << QList<int>{38, 39} << QList<int>{49, 51, 60, 62, 72} << 61 << 73
        << QStringLiteral("猫被抓住啦！一共用了6步。") << 61;
    // From cell 24 the cat's way is 24, 12, 1: its step lands on border cell 12.
    QTest::newRow("escape: step onto the border") << QList<int>{} << QList<int>{} << 24 << 121
                                                  << QStringLiteral("猫逃跑了！") << 12;
}

// The end message shows the board as the turn left it (the cat drawn where it
// stands), and the game is over only once the box is closed.
void CatWindowTest::endMessages()
{
    QFETCH(QList<int>, fixedWalls);
    QFETCH(QList<int>, playerWalls);
    QFETCH(int, catCell);
    QFETCH(int, lastWall);
    QFETCH(QString, message);
    QFETCH(int, catCellAtMessage);
    newGame();
    arrange(fixedWalls, playerWalls, catCell);

    // Clicks the wall that ends the game and collects the one message box it must show.
    const Shown shown = clickExpectingMessage(centreOf(lastWall));
    QCOMPARE(shown.box.title, QStringLiteral("游戏结束"));
    QVERIFY2(shown.box.texts.split('\n').contains(message), qPrintable(shown.box.texts));
    QCOMPARE(shown.box.icon, QMessageBox::Information);
    // State 1 is InPlay: the game is still in play while the message is showing.
    QCOMPARE(shown.gameState, 1);
    QCOMPARE(shown.catCell, catCellAtMessage);
    const cat::Position at = cat::cellPosition(catCellAtMessage);
    QVERIFY(shown.canvas.copy(at.x, at.y, 40, 40) == picture(catPicture));
    QCOMPARE(game.state, cat::Over);
    QCOMPARE(game.catCell, catCellAtMessage);
    verifyBoardDrawn();

    // The game is over: the board takes no more walls and the cat stays.
    const cat::Game after = game;
    // Cell 100 is free in every row, so an ignored click there proves the game takes no more
    // moves.
    click(centreOf(100));
    QCOMPARE(game.cells, after.cells);
    QCOMPARE(game.catCell, catCellAtMessage);
}

void CatWindowTest::aboutBox()
{
    newGame();
    const cat::Game before = game;
    support::AnswerModals answers;
    window->ui().关于->trigger();
    QCOMPARE(answers.count(), 1);
    const QString title = answers.shown()[0].title;
    const QString texts = answers.shown()[0].texts;
    QVERIFY2(title.contains(QStringLiteral("围猫游戏")), qPrintable(title));
    QVERIFY2(texts.contains(QStringLiteral("围猫游戏")), qPrintable(texts));
    QVERIFY2(texts.contains(QStringLiteral("由 Selvane 制作")), qPrintable(texts));
    QCOMPARE(game.cells, before.cells);
    QCOMPARE(game.state, cat::InPlay);
}

void CatWindowTest::openingHidesTheMainWindowAndNeverCopies()
{
    // The window from init is destroyed so that only windows opened here are counted below.
    window.reset();
    QWidget mainWindow;
    mainWindow.show();
    QPointer<CatWindow> open;
    // openCatGame fills the guarded pointer. A second call made while that window is open hands
    // back the same window.
    openCatGame(open, game, random, clock, mainWindow);
    QVERIFY(open);
    QVERIFY(open->isVisible());
    QVERIFY(!mainWindow.isVisible());

    // A game in play when the window is closed stays in the program's state.
    open->ui().开始游戏->trigger();
    QPointer<CatWindow> first = open;
    // Calling again while the window is open must reuse it, and only one CatWindow may exist among
    // the top-level widgets.
    openCatGame(open, game, random, clock, mainWindow);
    QCOMPARE(open, first);
    int catWindows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        catWindows += qobject_cast<CatWindow*>(widget) != nullptr;
    QCOMPARE(catWindows, 1);

    // The offscreen platform has no system tray: closing brings the main
    // window back, or nothing could.
    QVERIFY(open->close());
    QVERIFY(mainWindow.isVisible());
    // The guarded pointer clears once the closed window is destroyed. QTRY_VERIFY polls through
    // the event loop until that has happened.
    QTRY_VERIFY(!open);
    QCOMPARE(game.state, cat::InPlay);

    openCatGame(open, game, random, clock, mainWindow);
    QVERIFY(open && open != first);
    QVERIFY(!mainWindow.isVisible());
    // In the reopened window a click on 50 adds no wall, and cell 61 still shows the canvas
    // colour. The game left in play is kept in the state but is not drawn or played until a new
    // game starts.
    QTest::mouseClick(open->ui().画板1, Qt::LeftButton, {}, centreOf(50));
    QCOMPARE(cat::playerWallCount(game.cells), 0);
    QCOMPARE(open->ui().画板1->pixel(centreOf(61).x(), centreOf(61).y()), cat::canvasColour);
    // The window is not owned by the test, so it is deleted explicitly.
    delete open;
}

QTEST_MAIN(CatWindowTest)
#include "catwindow_test.moc"
