// The guessing game on the real main form, played as a host plays it: click,
// type, and answer each popup inside its modal loop. The limit's file lives in
// a scratch run directory; the clock is fixed, so the draws are known.
#include "app/mainwindow.h"
#include "games/guesspanel.h"
#include "games/guessinglimitfile.h"
#include "games/levelpanel.h"
#include "gui/controls.h"
#include "gui/listview.h"
#include "gui/modalwatch.h"
#include "gui/program.h"
#include "support/files.h"
#include "support/mainform.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

using support::writeFile;
using support::readFile;
using support::Unprivileged;

namespace {

// Turns text into GB18030 bytes, the form in which the tests compare what gui::text returns. The
// explicit size keeps any embedded zero bytes.
std::string gb(const QString& text)
{
    // Stateless, so each call encodes on its own and no state carries over between captions.
    QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// Shorthand so the Chinese literals below are read as UTF-8 into QString.
QString u(const char* s) { return QString::fromUtf8(s); }

// The two panels' controls, found by name.
struct Controls {
    // Looks up one child of the window by its object name, converting the UTF-8 name first; T
    // defaults to plain QWidget for the panels.
    template <class T = QWidget>
    static T* find(const QWidget& window, const char* name)
    {
        return support::control<T>(&window, QString::fromUtf8(name));
    }
    // All lookups run once, at construction, so a Controls must be built after the panels exist;
    // Board and the main-window tests both do so.
    explicit Controls(const QWidget& window)
        : 选择夹2(find(window, "选择夹2"))
        , 选择夹3(find(window, "选择夹3"))
        , 单选框1(find<QRadioButton>(window, "单选框1"))
        , 单选框2(find<QRadioButton>(window, "单选框2"))
        , 单选框3(find<QRadioButton>(window, "单选框3"))
        , 单选框4(find<QRadioButton>(window, "单选框4"))
        , 编辑框4(find<QLineEdit>(window, "编辑框4"))
        , 编辑框3(find<QLineEdit>(window, "编辑框3"))
        , 编辑框16(find<QLineEdit>(window, "编辑框16"))
        , 按钮22(find<QPushButton>(window, "按钮22"))
        , 按钮24(find<QPushButton>(window, "按钮24"))
        , 按钮25(find<QPushButton>(window, "按钮25"))
        , 按钮26(find<QPushButton>(window, "按钮26"))
        , 按钮27(find<QPushButton>(window, "按钮27"))
        , 标签12(find<QLabel>(window, "标签12"))
        , 超级列表框1(find<QTreeWidget>(window, "超级列表框1"))
    {
    }
    // The two panels: 选择夹3 being hidden or not is how every test tells whether a game is in
    // progress.
    QWidget *选择夹2, *选择夹3;
    QRadioButton *单选框1, *单选框2, *单选框3, *单选框4;
    QLineEdit *编辑框4, *编辑框3, *编辑框16;
    // 按钮22, 按钮24, 按钮25, 按钮26 and 按钮27 are clicked by the tests to open the rules, start, open the
    // settings, replay and guess.
    QPushButton *按钮22, *按钮24, *按钮25, *按钮26, *按钮27;
    QLabel* 标签12;
    QTreeWidget* 超级列表框1;
};

// The level and guess panels on a window of the main window's size, wired
// to each other as the panel table wires them.
struct Board {
    // Members are built in declaration order: window first, so LevelPanel can take it as parent;
    // then random and levels, which GuessPanel needs; and ui last, once both panels exist.
    explicit Board(const guessing::LimitFile& limitFile)
        : levels(new LevelPanel(&window))
        , game(*new GuessPanel(window, *levels, random, [] { return 0u; }, limitFile))
        , ui(window)
    {
        // Shown at a fixed size and place so popups are positioned against a known geometry.
        window.resize(269, 418);
        window.move(100, 200);
        window.show();
    }
    QWidget window;
    text::Random random;
    LevelPanel* levels;
    // A reference because the panel is reached only through game() and its controls, never
    // reseated.
    GuessPanel& game;
    Controls ui;
};

// One popup as the host met it: its caption and text, and whether the guess
// panel was still up while it was open.
struct Met {
    // Window title of the popup.
    QString caption;
    QString text;
    // Taken while the popup is still open, so a test can tell whether 选择夹3 was hidden before or
    // after the popup closed.
    bool guessPanelUp = false;
};

// Answers the popups in order, each with its own reaction; a popup nobody
// expected is recorded and closed, so a wrong session fails instead of hanging.
class Host {
public:
    using Reaction = std::function<void(QWidget* popup)>;

    // reactions_ is declared before watch_, so the deque exists before the watch can call back
    // into it, and the watch is destroyed first.
    Host(const Board& board, std::deque<Reaction> reactions)
        : reactions_(std::move(reactions))
        , watch_([this, &board](QWidget* popup) {
            // Recorded before reacting, so caption and text are captured even when the reaction
            // closes or deletes the popup.
            met.push_back({popup->windowTitle(), gui::shownText(popup->findChild<QLabel*>("标签1")),
                           !board.ui.选择夹3->isHidden()});
            // Once the queue is empty, any further popup is still recorded in met but simply
            // closed, so the extra entry shows up in the comparisons.
            if (reactions_.empty()) {
                popup->close();
                return;
            }
            // The reaction is taken off the queue before it runs, so a popup opened from inside it
            // gets the next reaction, not this one again.
            const Reaction react = reactions_.front();
            reactions_.pop_front();
            react(popup);
        })
    {
    }

    // Every popup met, in the order each one opened.
    QList<Met> met;
    // Joins each popup as "caption: text", the form the test data use, for example "温馨提示:
    // 很遗憾，您没有猜中！".
    QStringList captions() const
    {
        QStringList all;
        for (const Met& m : met)
            all << m.caption + ": " + m.text;
        return all;
    }

private:
    std::deque<Reaction> reactions_;
    // Fires the lambda above for each modal popup while this Host lives; a Host made after a click
    // sees nothing from that click.
    gui::ModalWatch watch_;
};

// The check's failure message is the button's label, so a missing button is named in the test log.
Host::Reaction press(const QString& button)
{
    return [button](QWidget* popup) { QVERIFY2(gui::pressButton(popup, button), qPrintable(button)); };
}
// Closes the popup the way its close box would, without pressing any button.
Host::Reaction closeBox() { return [](QWidget* popup) { popup->close(); }; }
// Sends Esc to the popup, which the settings tests expect to act like 取消.
Host::Reaction esc() { return [](QWidget* popup) { QTest::keyClick(popup, Qt::Key_Escape); }; }

// Puts the raw bytes into 编辑框16 and clicks 按钮27, as a host would type a guess and submit it.
void guess(Board& board, const QByteArray& typed)
{
    gui::setText(board.ui.编辑框16, typed.toStdString());
    board.ui.按钮27->click();
}

// Returns the list rows top first, decoded to QString so they compare against the session data.
QStringList rows(const Board& board)
{
    QStringList all;
    for (int i = 0; i < gui::rowCount(board.ui.超级列表框1); ++i)
        all << gui::decode(gui::rowText(board.ui.超级列表框1, i));
    return all;
}

// Starts a custom game from lowest to highest with the given limit file.
void startCustom(Board& board, const QByteArray& lowest, const QByteArray& highest)
{
    // 单选框4 comes first because 编辑框4 and 编辑框3 are disabled until it is chosen, as
    // radioButtonsSwitchTheCustomBounds shows.
    board.ui.单选框4->click();
    gui::setText(board.ui.编辑框4, lowest.toStdString());
    gui::setText(board.ui.编辑框3, highest.toStdString());
    board.ui.按钮24->click();
}

} // namespace

// A Qt Test class: each private slot is one test, and the *_data slots feed rows to the slot of
// the same name.
class GuessingGameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> runDirectory;
    // A second scratch directory, so that configFolder is a path that does not yet exist.
    std::unique_ptr<QTemporaryDir> home;
    QString limitFile;   // beside the program
    QString configFolder; // not there until a save needs it

    // Builds the limit-file location for a Board: the run directory, the config folder, and
    // whether the run directory counts as a system folder.
    guessing::LimitFile files(bool runIsSystemFolder = false) const
    {
        return {runDirectory->path(), configFolder, runIsSystemFolder};
    }

private slots:
    // Qt Test calls init before every test function and every data row, so each one starts with
    // fresh, empty directories.
    void init()
    {
        runDirectory = std::make_unique<QTemporaryDir>();
        home = std::make_unique<QTemporaryDir>();
        // The limit file's path in the run directory; tests write it, or leave it absent, before
        // building a Board.
        limitFile = guessing::limitFile(runDirectory->path());
        // Only the path is built; the folder is created only if a save goes there.
        configFolder = home->filePath(QStringLiteral("config/vorlix"));
    }

    // The two bound fields are enabled only while 单选框4 is chosen.
    void radioButtonsSwitchTheCustomBounds()
    {
        Board board(files());
        QVERIFY(!board.ui.编辑框4->isEnabled());
        QVERIFY(!board.ui.编辑框3->isEnabled());
        board.ui.单选框4->click();
        QVERIFY(board.ui.编辑框4->isEnabled());
        QVERIFY(board.ui.编辑框3->isEnabled());
        // Each pass starts from 单选框4 chosen, so every fixed level is seen turning the fields off
        // again.
        for (QRadioButton* fixed : {board.ui.单选框1, board.ui.单选框2, board.ui.单选框3}) {
            board.ui.单选框4->click();
            fixed->click();
            QVERIFY(!board.ui.编辑框4->isEnabled());
            QVERIFY(!board.ui.编辑框3->isEnabled());
        }
    }

    // Starting with no level chosen gives one notice, and 选择夹3 stays hidden.
    void startWithoutALevel()
    {
        Board board(files());
        // The level panel is shown as it would be when the host reaches it.
        board.ui.选择夹2->show();
        // One 确定 is queued; a second popup would be met unanswered and would show up in
        // captions().
        Host host(board, {press(u("确定"))});
        board.ui.按钮24->click();
        QCOMPARE(host.captions(), QStringList{u("温馨提示: 一个都不选怎么玩呀")});
        QVERIFY(board.ui.选择夹3->isHidden());
        QVERIFY(!board.ui.选择夹2->isHidden());
    }

    // Columns for start: which radio button to choose, the custom bounds, the limit file's
    // contents, and what the started game should hold.
    void start_data()
    {
        QTest::addColumn<int>("level"); // 1-4: 单选框1 … 单选框4
        QTest::addColumn<QByteArray>("lowest");
        QTest::addColumn<QByteArray>("highest");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("limit");
        // The fixed clock seeds 0 first: the generator's first value is 38.
        QTest::newRow("junior, no file") << 1 << QByteArray() << QByteArray() << QByteArray("<none>") << 9
                                         << u("游戏级别：初级") << 0;
        // A file with CRLF line ends is read like one with LF: the limit becomes 15.
        QTest::newRow("middle, limit 15") << 2 << QByteArray() << QByteArray() << QByteArray("[set]\r\nguess=15\r\n") << 39
                                          << u("游戏级别：中级") << 15;
        QTest::newRow("high, garbage file") << 3 << QByteArray() << QByteArray() << QByteArray("\xFF\x00[set", 6) << 39
                                            << u("游戏级别：高级") << 0;
        // Bounds are taken even when lowest is above highest, the caption shows them as typed, and
        // a negative limit is kept as read.
        QTest::newRow("custom 50/5, named as typed") << 4 << QByteArray("50") << QByteArray("5") << QByteArray("[set]\nguess=-3\n")
                                                     << 43 << u("游戏级别：自定义（最低值：50  最高值：5）") << -3;
        QTest::newRow("custom -5/3") << 4 << QByteArray("-5") << QByteArray("3") << QByteArray("<none>") << 2
                                     << u("游戏级别：自定义（最低值：-5  最高值：3）") << 0;
        QTest::newRow("custom 7.9/9.9") << 4 << QByteArray("7.9") << QByteArray("9.9") << QByteArray("<none>") << 9
                                        << u("游戏级别：自定义（最低值：7.9  最高值：9.9）") << 0;
        QTest::newRow("custom empty/empty") << 4 << QByteArray() << QByteArray() << QByteArray("<none>") << 0
                                            << u("游戏级别：自定义（最低值：  最高值：）") << 0;
    }
    // Choosing a level and pressing 按钮24 starts a game from a board that is not clean.
    void start()
    {
        QFETCH(int, level);
        QFETCH(QByteArray, lowest);
        QFETCH(QByteArray, highest);
        QFETCH(QByteArray, file);
        QFETCH(int, hidden);
        QFETCH(QString, caption);
        QFETCH(int, limit);
        if (file != "<none>")
            writeFile(limitFile, file);
        Board board(files());
        board.ui.选择夹2->show();
        // A row and a guess left from before, so the checks at the end can show that starting
        // clears them.
        gui::insertRow(board.ui.超级列表框1, "left from the last game");
        gui::setText(board.ui.编辑框16, "12");
        // The bounds are filled in even for fixed levels, showing those levels ignore them.
        gui::setText(board.ui.编辑框4, lowest.toStdString());
        gui::setText(board.ui.编辑框3, highest.toStdString());
        QRadioButton* levels[] = {board.ui.单选框1, board.ui.单选框2, board.ui.单选框3, board.ui.单选框4};
        levels[level - 1]->click();
        board.ui.按钮24->click();

        // The hidden number comes from the fixed clock, so each row's expected value is exact.
        QCOMPARE(board.game.game().hidden(), hidden);
        QCOMPARE(gui::text(board.ui.标签12), gb(caption));
        QCOMPARE(board.game.game().limit(), limit);
        QVERIFY(!board.ui.选择夹3->isHidden());
        QVERIFY(!board.ui.选择夹2->isHidden());
        // Starting empties the list and the guess field; both panels stay up.
        QCOMPARE(gui::rowCount(board.ui.超级列表框1), 0);
        QCOMPARE(gui::text(board.ui.编辑框16), std::string());
        // Reading never writes the file.
        QCOMPARE(readFile(limitFile), file);
    }

    // Guesses against a known hidden number (a custom range of one number).
    void session_data()
    {
        // The custom range is this single number, so it is also the hidden number.
        QTest::addColumn<int>("hidden");
        QTest::addColumn<QByteArray>("limit");
        QTest::addColumn<QByteArrayList>("guesses");
        QTest::addColumn<QStringList>("rows");    // top first
        QTest::addColumn<QStringList>("popups");  // caption: text
        QTest::addColumn<bool>("backToLevels");
        const QString big = u(" 这个数字大了");
        const QString small = u(" 这个数字小了");
        const QString failed = u("温馨提示: 很遗憾，您没有猜中！");
        const QString won = u("温馨提示: 恭喜你，猜对啦！");
        // Two guesses against 7: the second row is on top and the first row sits below it.
        QTest::newRow("newest row on top") << 7 << QByteArray() << QByteArrayList{"9", "3"}
                                           << QStringList{"3" + small, "9" + big} << QStringList{} << false;
        QTest::newRow("text exactly as typed") << 7 << QByteArray() << QByteArrayList{" 08.50x", "", "\xA3\xB9"}
                                               << QStringList{u("９") + big, small, " 08.50x" + big} << QStringList{} << false;
        // Limit 3 with hidden 5: after 1, 2 and 9 the third wrong guess adds its row, then two
        // popups are met, the failure notice and the number, and the levels panel comes back.
        QTest::newRow("limit 3 reached by too big") << 5 << QByteArray("3") << QByteArrayList{"1", "2", "9"}
                                                    << QStringList{"9" + big, "2" + small, "1" + small}
                                                    << QStringList{failed, u("正确随机数: 5")} << true;
        QTest::newRow("limit 3 reached by too small") << 5 << QByteArray("3") << QByteArrayList{"9", "8", "1"}
                                                      << QStringList{"1" + small, "8" + big, "9" + big}
                                                      << QStringList{failed, u("正确随机数: 5")} << true;
        QTest::newRow("limit 1") << 300 << QByteArray("1") << QByteArrayList{"abc"} << QStringList{"abc" + small}
                                 << QStringList{failed, u("正确随机数: 300")} << true;
        // 42.00000005 differs from 42 by 5e-8, under 1e-7, so it counts as right; the winning
        // guess adds no row, and the earlier row stays.
        QTest::newRow("right guess within 1e-7 keeps the rows") << 42 << QByteArray("3") << QByteArrayList{"10", "42.00000005"}
                                                               << QStringList{"10" + small}
                                                               << QStringList{won, u("正确随机数: 42")} << true;
        QTest::newRow("2e-7 above is wrong") << 5 << QByteArray() << QByteArrayList{"5.0000002"}
                                             << QStringList{"5.0000002" + big} << QStringList{} << false;
        QTest::newRow("letters are right for 0") << 0 << QByteArray("3") << QByteArrayList{"abc"} << QStringList{}
                                                 << QStringList{won, u("正确随机数: 0")} << true;
        QTest::newRow("1e400 is too big") << 300 << QByteArray() << QByteArrayList{"1e400"} << QStringList{"1e400" + big}
                                          << QStringList{} << false;
        // With a limit of -3, four wrong guesses give four rows and no popup, and the game goes
        // on.
        QTest::newRow("limit -3 never ends") << 5 << QByteArray("-3") << QByteArrayList{"1", "1", "1", "1"}
                                             << QStringList{"1" + small, "1" + small, "1" + small, "1" + small}
                                             << QStringList{} << false;
    }
    // Plays the guesses of one row against a known hidden number and checks the rows, the popups
    // and which panel is left.
    void session()
    {
        QFETCH(int, hidden);
        QFETCH(QByteArray, limit);
        QFETCH(QByteArrayList, guesses);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, popups);
        QFETCH(bool, backToLevels);
        // An empty limit column means no file, so the limit read at start is 0.
        if (!limit.isEmpty())
            writeFile(limitFile, "[set]\nguess=" + limit + "\n");
        Board board(files());
        board.ui.选择夹2->show();
        startCustom(board, QByteArray::number(hidden), QByteArray::number(hidden));
        QCOMPARE(board.game.game().hidden(), hidden);

        // Two 确定 answers cover a game's end: the result notice, then the number.
        Host host(board, {press(u("确定")), press(u("确定"))});
        for (const QByteArray& typed : guesses)
            guess(board, typed);
        QCOMPARE(::rows(board), rows);
        QCOMPARE(host.captions(), popups);
        // The panels change only after both popups have gone.
        for (const Met& met : host.met)
            QVERIFY(met.guessPanelUp);
        // Ending the game hides 选择夹3 and sets the hidden number back to 0; otherwise only the
        // guess field is cleared.
        QCOMPARE(board.ui.选择夹3->isHidden(), backToLevels);
        QVERIFY(!board.ui.选择夹2->isHidden());
        if (backToLevels)
            QCOMPARE(board.game.game().hidden(), 0);
        else
            QCOMPARE(gui::text(board.ui.编辑框16), std::string());
    }

    // A one-megabyte guess gives a single row whose stored text is the whole paste.
    void aPastedMegabyteIsOneRow()
    {
        Board board(files());
        startCustom(board, "5", "5");
        // 1 << 20 is 1048576 ones, a number far above 5, so the row reads as too big.
        const QByteArray paste(1 << 20, '1');
        guess(board, paste);
        QCOMPARE(gui::rowCount(board.ui.超级列表框1), 1);
        QCOMPARE(QByteArray::fromStdString(gui::rowText(board.ui.超级列表框1, 0)), paste + QByteArray::fromStdString(gb(u(" 这个数字大了"))));
        // The stored text is complete, yet the item's own column text is under 300 characters
        // long.
        QVERIFY(board.ui.超级列表框1->topLevelItem(0)->text(0).size() < 300);
    }

    // Replay clears the rows but keeps the level and the hidden number, and the guess count starts
    // again.
    void replayKeepsTheNumberAndAllowsTheLimitAgain()
    {
        writeFile(limitFile, "[set]\nguess=3\n");
        Board board(files());
        board.ui.单选框3->click();
        board.ui.按钮24->click();
        const int hidden = board.game.game().hidden();
        // Always wrong, since it is one above the hidden number.
        const QByteArray wrong = QByteArray::number(hidden + 1);
        Host host(board, {press(u("确定")), press(u("确定"))});
        guess(board, wrong);
        guess(board, wrong);
        // 按钮26 is pressed after two of the three allowed guesses.
        board.ui.按钮26->click();
        QCOMPARE(gui::rowCount(board.ui.超级列表框1), 0);
        QCOMPARE(gui::text(board.ui.标签12), gb(u("游戏级别：高级")));
        guess(board, wrong);
        guess(board, wrong);
        // Two more guesses after replay give no popup, so the count restarted at replay.
        QVERIFY(host.met.isEmpty());
        guess(board, wrong);
        QCOMPARE(host.captions(), (QStringList{u("温馨提示: 很遗憾，您没有猜中！"), u("正确随机数: ") + QString::number(hidden)}));
        // The game ends on the third guess after replay and shows the same hidden number; the
        // three rows made after replay stay.
        QCOMPARE(gui::rowCount(board.ui.超级列表框1), 3);
    }

    // "设置": the guess-limit window, then the restart confirmation however it closed.
    void settings_data()
    {
        // Each column describes one step of the settings flow, in the order the test performs
        // them.
        QTest::addColumn<QByteArray>("before");     // the file, "<none>" for none
        QTest::addColumn<QByteArray>("shownAtOpen"); // 编辑框1 when the window opened
        QTest::addColumn<QString>("typed");         // keys typed into 编辑框1
        QTest::addColumn<QString>("pasted");        // then pasted after them
        QTest::addColumn<bool>("save");             // then "保存"; a window still open is closed by its close box
        QTest::addColumn<QStringList>("captions");  // of the guess-limit window after its first
        QTest::addColumn<QString>("confirmBy");     // the way out of the restart confirmation
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("backToLevels");
        const QString ok = u("确定");
        const QString cancel = u("取消");
        const QByteArray none("<none>");
        // 100 is accepted and written as a fresh LF file; 确定 on the confirmation then returns to
        // the levels panel.
        QTest::newRow("100 is saved") << none << QByteArray() << u("100") << QString() << true << QStringList{u("保存成功")}
                                      << ok << QByteArray("[set]\nguess=100\n") << true;
        QTest::newRow("101 is refused and stays") << QByteArray("[set]\nguess=7\n") << QByteArray("7") << u("101") << QString() << true
                                                  << QStringList{u("数值太大")} << cancel << QByteArray("[set]\nguess=7\n") << false;
        // An existing CRLF file keeps its CRLF line ends when the value is replaced.
        QTest::newRow("-3 is saved") << QByteArray("[set]\r\nguess=7\r\n") << QByteArray("7") << u("-3") << QString() << true
                                     << QStringList{u("保存成功")} << cancel << QByteArray("[set]\r\nguess=-3\r\n") << false;
        // Typed keys pass through the field's filter, so "1a-2.5" arrives as "1-25".
        QTest::newRow("typing keeps digits and minus") << none << QByteArray() << u("1a-2.5") << QString() << true
                                                       << QStringList{u("保存成功")} << cancel << QByteArray("[set]\nguess=1-25\n") << false;
        QTest::newRow("a paste is not filtered") << none << QByteArray() << u("1") << u("2abc") << true << QStringList{u("保存成功")}
                                                 << cancel << QByteArray("[set]\nguess=12abc\n") << false;
        // Closing the window without saving still leads to the restart confirmation, and the file
        // is left unchanged.
        QTest::newRow("close box still asks to restart") << QByteArray("[set]\nguess=3\n") << QByteArray("3") << QString() << QString()
                                                         << false << QStringList{} << ok << QByteArray("[set]\nguess=3\n") << true;
        QTest::newRow("Esc in the confirmation is 取消") << none << QByteArray() << QString() << QString() << false << QStringList{}
                                                        << u("Esc") << none << false;
        QTest::newRow("close box of the confirmation is 取消") << none << QByteArray() << QString() << QString() << false << QStringList{}
                                                               << u("close box") << none << false;
        // Bytes that are not valid text are shown as they are, and because nothing is saved the
        // file keeps exactly those 17 bytes.
        QTest::newRow("garbage is shown and only 保存 writes")
            << QByteArray("\x00\xFF\n[set]\nguess=\x80\x81\n", 17) << QByteArray("\x80\x81") << QString() << QString() << false << QStringList{}
            << ok << QByteArray("\x00\xFF\n[set]\nguess=\x80\x81\n", 17) << true;
    }
    // Opens the settings with 按钮25, handles the guess-limit window, then answers the restart
    // confirmation in the row's way.
    void settings()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, shownAtOpen);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(bool, save);
        QFETCH(QStringList, captions);
        QFETCH(QString, confirmBy);
        QFETCH(QByteArray, after);
        QFETCH(bool, backToLevels);
        if (before != "<none>")
            writeFile(limitFile, before);
        Board board(files());
        startCustom(board, "5", "5");
        // Kept to show that saving does not change the running game's limit.
        const int limitAtStart = board.game.game().limit();

        QByteArray atOpen;
        QStringList titles;
        bool openAfterSave = false;
        // The first reaction: the guess-limit window, handled while its modal loop runs.
        const auto limitWindow = [&](QWidget* window) {
            // Collects each later title change, so titles holds every caption after the window's
            // first one, such as 保存成功 or 数值太大.
            QObject::connect(window, &QWidget::windowTitleChanged, [&](const QString& title) { titles << title; });
            auto* edit = window->findChild<QLineEdit*>("编辑框1");
            atOpen = QByteArray::fromStdString(gui::text(edit));
            // The field's contents at open are read first, then cleared, so that only the row's
            // keys and paste end up in it.
            edit->clear();
            edit->setFocus();
            QTest::keyClicks(edit, typed);
            if (!pasted.isEmpty()) {
                QApplication::clipboard()->setText(pasted);
                edit->paste();
            }
            // Saving may close and delete the window; the QPointer turns null then, so the check
            // after 保存 never touches a freed window.
            QPointer<QWidget> alive(window);
            if (save)
                QVERIFY(gui::pressButton(window, u("保存")));
            openAfterSave = alive && alive->isVisible();
            if (openAfterSave)
                window->close();
        };
        // Chooses how the confirmation is answered: Esc, its close box, or the named button.
        const Host::Reaction confirm = confirmBy == "Esc" ? esc() : confirmBy == "close box" ? closeBox() : press(confirmBy);
        // Exactly two popups are expected: the limit window, then the confirmation.
        Host host(board, {limitWindow, confirm});
        board.ui.按钮25->click();

        // The confirmation appears in every row, whatever happened in the limit window.
        QCOMPARE(host.captions(), (QStringList{u("设置: 最高猜测次数："), u("温馨提示: 设置完成后需要重启游戏\r\n\r\n确定吗？")}));
        QCOMPARE(atOpen, shownAtOpen);
        QCOMPARE(titles, captions);
        // The window stays open only when nothing was saved or when 101 was refused.
        QCOMPARE(openAfterSave, !save || captions == QStringList{u("数值太大")});
        QCOMPARE(readFile(limitFile), after);
        QCOMPARE(board.ui.选择夹3->isHidden(), backToLevels);
        QCOMPARE(board.ui.选择夹2->isHidden(), !backToLevels);
        // A saved limit waits for the next start.
        QCOMPARE(board.game.game().limit(), limitAtStart);
    }

    // The installed program's layout: its folder takes no file, so the limit
    // goes to the configuration folder, and the next game reads it there.
    void aRunFolderThatTakesNoFileKeepsTheLimitInTheConfigFolder_data()
    {
        // Both cases keep the file out of the run folder: one because it cannot be written, the
        // other because it is flagged as a system folder.
        QTest::addColumn<bool>("systemFolder");
        QTest::newRow("run folder cannot be written") << false;
        QTest::newRow("run folder is a system folder") << true;
    }
    void aRunFolderThatTakesNoFileKeepsTheLimitInTheConfigFolder()
    {
        QFETCH(bool, systemFolder);
        // Read and enter for all, with no write bit; the run folder gets only these unless it is
        // the system-folder case.
        const auto everyone = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther | QFile::ExeOwner | QFile::ExeGroup
                            | QFile::ExeOther;
        // A system folder is never written, though it could be.
        if (!systemFolder)
            QVERIFY(QFile::setPermissions(runDirectory->path(), everyone));
        // The home folder stays writable, so the config folder can be created beneath it.
        QVERIFY(QFile::setPermissions(home->path(), everyone | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
        Board board(files(systemFolder));
        QStringList titles;
        bool openAfterSave = true;
        const auto limitWindow = [&](QWidget* window) {
            QObject::connect(window, &QWidget::windowTitleChanged, [&](const QString& title) { titles << title; });
            gui::setText(window->findChild<QLineEdit*>("编辑框1"), "2");
            QPointer<QWidget> alive(window);
            // The Unprivileged scope is made only in the unwritable case and lasts until the
            // lambda returns, around the 保存 press.
            std::optional<Unprivileged> user;
            if (!systemFolder)
                user.emplace();
            QVERIFY(gui::pressButton(window, u("保存")));
            openAfterSave = alive && alive->isVisible();
        };
        Host host(board, {limitWindow, press(u("确定"))});
        board.ui.按钮25->click();
        // Write access is restored straight after the click, before any check can return early and
        // leave the folder locked.
        QVERIFY(QFile::setPermissions(runDirectory->path(), everyone | QFile::WriteOwner));
        QCOMPARE(titles, QStringList{u("保存成功")});
        QVERIFY(!openAfterSave);
        // The run folder gets no files, hidden ones included, and the limit lands under
        // configFolder.
        QCOMPARE(QDir(runDirectory->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(readFile(guessing::limitFile(configFolder)), QByteArray("[set]\nguess=2\n"));

        // The next game reads it back: the second wrong guess ends it.
        startCustom(board, "5", "5");
        // The new game reads 2 from the config folder, so the second wrong guess ends it.
        QCOMPARE(board.game.game().limit(), 2);
        Host ending(board, {press(u("确定")), press(u("确定"))});
        guess(board, "1");
        guess(board, "1");
        QCOMPARE(ending.captions(), (QStringList{u("温馨提示: 很遗憾，您没有猜中！"), u("正确随机数: 5")}));
    }

    // A file beside the program that cannot be replaced: "保存失败" stays in
    // sight, the window open for another try or its close box.
    void aFailedSaveKeepsTheWindowOpen()
    {
        // The file starts at 3, and this value must survive the failed save.
        writeFile(limitFile, "[set]\nguess=3\n");
        const auto reads = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto enters = reads | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(limitFile, reads | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(runDirectory->path(), enters));
        Board board(files());
        QString titleAfterSave;
        bool openAfterSave = false;
        const auto limitWindow = [&](QWidget* window) {
            gui::setText(window->findChild<QLineEdit*>("编辑框1"), "9");
            // Guards the reads after 保存 in case the window was deleted.
            QPointer<QWidget> alive(window);
            {
                // Scoped so that it ends right after the press, before the window's state is read.
                Unprivileged user;
                QVERIFY(gui::pressButton(window, u("保存")));
            }
            // The failed save leaves the window open under the title 保存失败; it is then closed by
            // hand, and the confirmation follows.
            openAfterSave = alive && alive->isVisible();
            if (alive) {
                titleAfterSave = alive->windowTitle();
                alive->close();
            }
        };
        // 取消 keeps the game; the test only needs the confirmation answered.
        Host host(board, {limitWindow, press(u("取消"))});
        board.ui.按钮25->click();
        // Write access is restored before any check, as in the test above.
        QVERIFY(QFile::setPermissions(runDirectory->path(), enters | QFile::WriteOwner));
        QVERIFY(openAfterSave);
        QCOMPARE(titleAfterSave, u("保存失败"));
        // Only the limit window and the confirmation are met; a failed save opens no other popup.
        QCOMPARE(host.met.size(), 2);
        QCOMPARE(readFile(limitFile), QByteArray("[set]\nguess=3\n"));
        // A failed save beside the program does not fall back to the config folder.
        QVERIFY(!QFile::exists(guessing::limitFile(configFolder)));
    }

    // 按钮22 opens a single popup whose label holds the rules text, compared byte for byte in
    // GB18030.
    void rulesWindowText()
    {
        Board board(files());
        std::string shown;
        Host host(board, {[&](QWidget* window) {
            shown = gui::text(window->findChild<QLabel*>("标签1"));
            QVERIFY(gui::pressButton(window, u("确定")));
        }});
        board.ui.按钮22->click();
        QCOMPARE(host.met.size(), 1);
        QCOMPARE(host.met[0].caption, u("游戏说明"));
        // The expected text uses CRLF pairs and leading spaces exactly as shown, so any change to
        // spacing or line ends fails the check.
        const std::string rules = gb(u("初级建议设置猜数为三次\r\n\r\n中级建议设置猜数为十五次\r\n\r\n高级建议设置猜数为三十次\r\n\r\n"
                                       "玩法介绍：\r\n\r\n    游客刷礼物来获取猜数资格，至\r\n\r\n于多少豆子猜一次由主播私人定制\r\n\r\n"
                                       "    获取资格的游客把自己想猜的数\r\n\r\n字输入在公屏上，由主播输入到猜数\r\n\r\n栏里，若猜对了则获得奖励。"));
        QCOMPARE(QByteArray::fromStdString(shown), QByteArray::fromStdString(rules));
    }

    // The assembled window carries the game: no level gives the notice beside it.
    void wiredIntoTheMainWindow()
    {
        // This one builds the full MainWindow instead of a Board, so it tests the panels wired in
        // by the application itself.
        cat::Game catGame;
        text::Random random;
        // The real tick clock is used here, since no draw is checked.
        MainWindow window(catGame, random, gui::tickCount);
        window.show();
        support::control<QPushButton>(&window, "按钮20")->click();
        support::control<QPushButton>(&window, "按钮21")->click();
        const Controls ui(window);
        QPoint at;
        gui::ModalWatch watch([&](QWidget* popup) {
            at = popup->pos();
            QVERIFY(gui::pressButton(popup, u("确定")));
        });
        ui.按钮24->click();
        QCOMPARE(watch.count(), 1);
        // The notice opens 35 by 55 pixels from the window frame's top-left corner.
        QCOMPARE(at, window.frameGeometry().topLeft() + QPoint(35, 55));
        QVERIFY(ui.选择夹3->isHidden());
    }

    // 按钮23 hides every panel and sets 按钮20's label back to 更多设置, even while a game is running.
    void leavingTheGameIsThePanelSwitch()
    {
        cat::Game catGame;
        text::Random random;
        // A fixed clock, since only the panel switching is checked.
        MainWindow window(catGame, random, [] { return 0u; });
        window.show();
        const auto button = [&](const char* name) { return support::control<QPushButton>(&window, name); };
        button("按钮20")->click();
        button("按钮21")->click();
        const Controls ui(window);
        ui.单选框1->click();
        ui.按钮24->click();
        QVERIFY(!ui.选择夹3->isHidden());
        // Pressed while 选择夹3 is showing, so the switch is tested in the middle of a game.
        button("按钮23")->click();
        for (const char* panel : {"选择夹1", "选择夹2", "选择夹3"})
            QVERIFY(support::control(&window, panel)->isHidden());
        QCOMPARE(gui::shownText(button("按钮20")), u("更多设置"));
    }
};

// QTEST_MAIN supplies main, which builds the application object and runs every test slot; the moc
// include is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(GuessingGameTest)
#include "guessinggame_test.moc"
