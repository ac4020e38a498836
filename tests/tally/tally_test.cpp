// The team tally on the main window's controls: adds, gap, team labels, reset,
// the typing limit of the totals, and the model's changes as the view makes them.
#include "core/text.h"
#include "gui/controls.h"
#include "support/tallyboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

namespace {

QString shown(const QWidget* control)
{
    return gui::decode(gui::text(control));
}

void put(QWidget* control, const QString& text)
{
    gui::setText(control, gui::encode(text));
}

using Board = support::TallyBoard;

// Counts the model's changes by kind while it lives.
struct Changes {
    explicit Changes(const tally::Model& model)
        : listening(model.listen([this](const TallyState&, tally::Change kind) { kinds << int(kind); }))
    {
    }
    QList<int> kinds;
    tally::Model::Listening listening;
};

} // namespace

class TallyTest : public QObject {
    Q_OBJECT
private slots:
    void adds_data();
    void adds();
    void teamLabels_data();
    void teamLabels();
    void resetClearsBoard();
    void typingLimit_data();
    void typingLimit();
    void programTextsPassTheTypingLimit();
    void memberListPasteIsCut();
    void eachChangeReportedOnce_data();
    void eachChangeReportedOnce();
    void typingPendingWhenAButtonActs();
    void stateSetFromOutsideIsShown();
    void gapRefreshRestsUntilAChange();
};

void TallyTest::adds_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("before"); // 编辑框1, 编辑框2, 编辑框8, 编辑框9, 编辑框7
    QTest::addColumn<QStringList>("after");  // the same after the click
    QTest::addColumn<QString>("gapAfterTick");

    const auto row = [](const char* name, const char* button, QStringList before, QStringList after, const char* gap) {
        QTest::newRow(name) << QString::fromUtf8(button) << before << after << QString::fromUtf8(gap);
    };
    row("quick add to an empty lollipop total", "按钮2", {"", "", "", "", ""}, {"10", "", "", "", ""}, "10");
    row("quick add to an empty duck total", "按钮14", {"", "", "", "", ""}, {"", "1314", "", "", ""}, "1314");
    row("quick add to a number", "按钮4", {"43", "", "", "", ""}, {"109", "", "", "", ""}, "109");
    row("quick add to a fraction", "按钮6", {"0.5", "", "", "", ""}, {"521.5", "", "", "", ""}, "521.5");
    row("non-numeric total counts as 0", "按钮9", {"", "abc", "", "", ""}, {"", "10", "", "", ""}, "10");
    row("leading number is read", "按钮10", {"", "12abc", "", "", ""}, {"", "45", "", "", ""}, "45");
    row("full-width digits are read", "按钮3", {"１２", "", "", "", ""}, {"45", "", "", "", ""}, "45");
    row("six nines grow past the typing limit", "按钮2", {"999999", "", "", "", ""}, {"1000009", "", "", "", ""},
        "1000009");
    row("past 13 significant digits in exponent form", "按钮2", {"9999999999999", "", "", "", ""},
        {"1.000000000001e+013", "", "", "", ""}, "1.000000000001e+013");
    row("duck quick add leaves the gap to the next tick", "按钮14", {"10", "", "", "", "7"},
        {"10", "1314", "", "", "7"}, "1304");
    row("lollipop custom add of a fraction", "按钮8", {"10", "", "1.5", "9", "7"}, {"11.5", "", "", "9", "7"}, "11.5");
    row("lollipop custom add of a negative", "按钮8", {"10", "30", "-25", "", "x"}, {"-15", "30", "", "", "x"}, "45");
    row("empty lollipop amount adds 0", "按钮8", {"abc", "", "", "", ""}, {"0", "", "", "", ""}, "0");
    row("duck custom add writes the signed gap", "按钮15", {"10", "20", "", "10", "10"}, {"10", "30", "", "", "-20"},
        "20");
    row("duck custom add of a fraction", "按钮15", {"", "", "3", "0.25", ""}, {"", "0.25", "3", "", "-0.25"}, "0.25");
    row("duck custom add of a negative", "按钮15", {"5", "1", "", "-4.5", ""}, {"5", "-3.5", "", "", "8.5"}, "8.5");
}

void TallyTest::adds()
{
    QFETCH(QString, button);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, gapAfterTick);

    Board board;
    const QList<QWidget*> boxes{board.ui.编辑框1, board.ui.编辑框2, board.ui.编辑框8, board.ui.编辑框9, board.ui.编辑框7};
    for (int i = 0; i < boxes.size(); ++i)
        put(boxes[i], before[i]);

    board.click(button);
    QStringList now;
    for (QWidget* box : boxes)
        now << shown(box);
    QCOMPARE(now, after);

    board.view.时钟2_tick();
    QCOMPARE(shown(board.ui.编辑框7), gapAfterTick);
}

void TallyTest::teamLabels_data()
{
    QTest::addColumn<QString>("lollipopLabel");
    QTest::addColumn<QString>("duckLabel");
    QTest::newRow("renamed") << QStringLiteral("甜心队") << QStringLiteral("Ducks & Co");
    QTest::newRow("emptied input gives no caption") << QString() << QStringLiteral("鸭鸭");
    QTest::newRow("spaces kept as they stand") << QStringLiteral("  A  ") << QStringLiteral(" 队 员 ");
}

void TallyTest::teamLabels()
{
    QFETCH(QString, lollipopLabel);
    QFETCH(QString, duckLabel);
    Board board;
    put(board.ui.编辑框12, lollipopLabel);
    put(board.ui.编辑框13, duckLabel);

    board.click(QStringLiteral("按钮17"));

    QCOMPARE(board.ui.分组框3->title(), lollipopLabel);
    QCOMPARE(board.ui.分组框4->title(), duckLabel);
    QCOMPARE(board.ui.分组框1->title(), QStringLiteral("棒棒糖队"));
    QCOMPARE(board.ui.分组框2->title(), QStringLiteral("小黄鸭队"));
}

void TallyTest::resetClearsBoard()
{
    Board board;
    auto& ui = board.ui;
    const QList<QWidget*> emptiedByReset{ui.编辑框1, ui.编辑框2, ui.编辑框5, ui.编辑框6};
    for (QWidget* box : emptiedByReset)
        put(box, QStringLiteral("123"));
    put(ui.编辑框12, QStringLiteral("甲"));
    put(ui.编辑框13, QStringLiteral("乙"));
    board.click(QStringLiteral("按钮17"));
    put(ui.编辑框7, QStringLiteral("77"));
    put(ui.编辑框8, QStringLiteral("8"));
    put(ui.编辑框9, QStringLiteral("9"));
    put(ui.编辑框11, QStringLiteral("下一条"));

    board.click(QStringLiteral("按钮1"));

    for (QWidget* emptied : emptiedByReset)
        QVERIFY2(gui::text(emptied).empty(), qPrintable(emptied->objectName()));
    const QString members = QStringLiteral(" 队 员 ");
    QCOMPARE(shown(ui.编辑框12), members);
    QCOMPARE(shown(ui.编辑框13), members);
    QCOMPARE(ui.分组框3->title(), members);
    QCOMPARE(ui.分组框4->title(), members);
    // Untouched by the reset.
    QCOMPARE(shown(ui.编辑框7), QStringLiteral("77"));
    QCOMPARE(shown(ui.编辑框8), QStringLiteral("8"));
    QCOMPARE(shown(ui.编辑框9), QStringLiteral("9"));
    QCOMPARE(shown(ui.编辑框11), QStringLiteral("下一条"));
    QCOMPARE(ui.分组框1->title(), QStringLiteral("棒棒糖队"));

    board.view.时钟2_tick();
    QCOMPARE(shown(ui.编辑框7), QStringLiteral("0"));
}

void TallyTest::typingLimit_data()
{
    QTest::addColumn<QString>("before");    // set by the program
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectTo");     // -1: no selection
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("after");

    QTest::newRow("typing stops at six") << QString() << 0 << -1 << QStringLiteral("12345678") << false
                                         << QStringLiteral("123456");
    QTest::newRow("typing into a long program text adds nothing")
        << QStringLiteral("1000009") << 7 << -1 << QStringLiteral("5") << false << QStringLiteral("1000009");
    QTest::newRow("paste is cut to what fits") << QStringLiteral("12") << 1 << -1 << QStringLiteral("abcdef") << true
                                               << QStringLiteral("1abcd2");
    QTest::newRow("paste over a selection") << QStringLiteral("123456") << 1 << 4 << QStringLiteral("abcdef") << true
                                            << QStringLiteral("1abc56");
    QTest::newRow("typing over a selection of a long text")
        << QStringLiteral("1000009") << 0 << 2 << QStringLiteral("7") << false << QStringLiteral("700009");
}

void TallyTest::typingLimit()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(int, selectTo);
    QFETCH(QString, typed);
    QFETCH(bool, paste);
    QFETCH(QString, after);

    for (const char* name : {"编辑框1", "编辑框2"}) {
        Board board;
        auto* total = board.window.findChild<QLineEdit*>(QString::fromUtf8(name));
        put(total, before);
        total->setFocus();
        if (selectTo >= 0)
            total->setSelection(cursor, selectTo - cursor);
        else
            total->setCursorPosition(cursor);
        if (paste) {
            QGuiApplication::clipboard()->setText(typed);
            QTest::keyClick(total, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(total, typed);
        }
        QCOMPARE(total->text(), after);
        QCOMPARE(shown(total), after);
    }
}

void TallyTest::programTextsPassTheTypingLimit()
{
    Board board;
    QLineEdit* total = board.ui.编辑框1;
    put(total, QStringLiteral("1234567890"));
    QCOMPARE(total->text(), QStringLiteral("1234567890"));
    // Deleting is always allowed, also above the limit.
    total->setFocus();
    total->setCursorPosition(10);
    QTest::keyClick(total, Qt::Key_Backspace);
    QCOMPARE(total->text(), QStringLiteral("123456789"));
    // The gap is read-only to the host but written whole by the refresh.
    put(board.ui.编辑框1, QStringLiteral("12345678"));
    board.view.时钟2_tick();
    QCOMPARE(board.ui.编辑框7->text(), QStringLiteral("12345678"));
}

// A pasted megabyte made every later key lay a second's text out again: what
// is put into a member list stops at its limit, whatever the program set.
void TallyTest::memberListPasteIsCut()
{
    Board board;
    const int limit = tally::membersTypingLimit;
    QTextEdit* duck = board.ui.编辑框6;
    duck->setFocus();
    QGuiApplication::clipboard()->setText(QString(limit + 5000, QLatin1Char('a')) + QStringLiteral("😀"));
    QTest::keyClick(duck, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(duck->toPlainText(), QString(limit, QLatin1Char('a')));
    QTest::keyClicks(duck, QStringLiteral("b"));
    QCOMPARE(duck->toPlainText().size(), limit);
    board.view.时钟2_tick();
    QCOMPARE(board.tally.state().duckMembers.size(), std::size_t(limit));

    // A character outside the basic plane is kept whole or not at all.
    duck->clear();
    duck->insertPlainText(QString(limit - 1, QLatin1Char('c')));
    QGuiApplication::clipboard()->setText(QStringLiteral("😀"));
    QTest::keyClick(duck, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(duck->toPlainText(), QString(limit - 1, QLatin1Char('c')));

    // A longer list set by the program (undo, a restored copy) stays whole;
    // the host can still delete from it.
    TallyState state = board.tally.state();
    state.lollipopMembers = std::string(std::size_t(limit) * 2, 'm');
    board.tally.set(state);
    QTextEdit* lollipop = board.ui.编辑框5;
    QCOMPARE(lollipop->toPlainText().size(), 2 * limit);
    lollipop->setFocus();
    lollipop->moveCursor(QTextCursor::End);
    QTest::keyClicks(lollipop, QStringLiteral("x"));
    QTest::keyClick(lollipop, Qt::Key_Backspace);
    QCOMPARE(lollipop->toPlainText().size(), 2 * limit - 1);
}

// Each row: what to put into the controls first (name=text, by the program),
// then the action; the model must report exactly these changes, by kind.
void TallyTest::eachChangeReportedOnce_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("kinds");
    const int step = int(tally::Change::Step);
    const int typing = int(tally::Change::Typing);
    const int gapOnly = int(tally::Change::GapOnly);
    QTest::newRow("quick add") << QStringList{} << "click 按钮2" << QList<int>{step};
    QTest::newRow("custom add: total and signed gap") << QStringList{"编辑框9=5"} << "click 按钮15" << QList<int>{step};
    QTest::newRow("custom add that moves only the gap")
        << QStringList{"编辑框1=3", "编辑框2=1"} << "click 按钮15" << QList<int>{gapOnly};
    QTest::newRow("team names") << QStringList{"编辑框12=甲"} << "click 按钮17" << QList<int>{step};
    QTest::newRow("team names unchanged") << QStringList{} << "click 按钮17" << QList<int>{};
    QTest::newRow("reset") << QStringList{"编辑框1=5", "编辑框6=x"} << "click 按钮1" << QList<int>{step};
    QTest::newRow("reset of an empty board") << QStringList{} << "click 按钮1" << QList<int>{};
    QTest::newRow("gap refresh that changes it") << QStringList{"编辑框1=7"} << "tick" << QList<int>{gapOnly};
    QTest::newRow("gap refresh that keeps it") << QStringList{"编辑框1=7", "编辑框7=7"} << "tick" << QList<int>{};
    QTest::newRow("typing a digit into a total") << QStringList{} << "type 编辑框2" << QList<int>{typing};
    QTest::newRow("paste cut by the typing limit") << QStringList{"编辑框1=12"} << "paste 编辑框1" << QList<int>{typing};
    QTest::newRow("typing into a member list") << QStringList{} << "type 编辑框5" << QList<int>{typing};
}

void TallyTest::eachChangeReportedOnce()
{
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    QFETCH(QList<int>, kinds);
    Board board;
    for (const QString& assignment : before) {
        const QStringList parts = assignment.split('=');
        put(board.window.findChild<QWidget*>(parts[0]), parts[1]);
    }
    QCoreApplication::processEvents();
    Changes changes(board.tally);

    const QString verb = action.section(' ', 0, 0);
    QWidget* control = board.window.findChild<QWidget*>(action.section(' ', 1));
    if (verb == "click") {
        board.click(action.section(' ', 1));
    } else if (verb == "tick") {
        board.view.时钟2_tick();
    } else if (verb == "type") {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_3);
    } else if (verb == "paste") {
        control->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("abcdef"));
        QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    }
    QTest::qWait(20); // typing is handed over once its event is done
    QCOMPARE(changes.kinds, kinds);
}

// A click in the same turn of the event loop as the typing before it acts on
// the typed text, as the host sees it.
void TallyTest::typingPendingWhenAButtonActs()
{
    Board board;
    board.ui.编辑框1->setFocus();
    QTest::keyClicks(board.ui.编辑框1, QStringLiteral("5"));
    QTest::keyClicks(board.ui.编辑框2, QStringLiteral("7"));
    Changes changes(board.tally);
    board.ui.按钮2->click();
    QCOMPARE(board.tally.state().lollipopTotal, std::string("15"));
    QCOMPARE(board.tally.state().duckTotal, std::string("7"));
    QCOMPARE(shown(board.ui.编辑框1), QStringLiteral("15"));
    QCOMPARE(changes.kinds, (QList<int>{int(tally::Change::Typing), int(tally::Change::Typing), int(tally::Change::Step)}));
}

// Undo, a restored copy or another program sets the model; the boxes follow,
// byte-exact, and only those that changed are written.
void TallyTest::stateSetFromOutsideIsShown()
{
    Board board;
    TallyState state;
    state.lollipopName = "\xbc\xd7"; // 甲
    state.duckName = "Ducks & Co";
    state.lollipopTotal = "1234567";   // longer than the host may type
    state.duckTotal = "1.5";
    state.gap = "-1234565.5";
    state.lollipopMembers = "\xd0\xa1\xc3\xf7\n\xb0\xa2"; // 小明, 阿
    state.duckMembers = "\xd6"; // half a character stays byte-exact
    board.tally.set(state);
    QCOMPARE(shown(board.ui.编辑框1), QStringLiteral("1234567"));
    QCOMPARE(board.ui.分组框4->title(), QStringLiteral("Ducks & Co"));
    QCOMPARE(gui::text(board.ui.编辑框6), state.duckMembers);
    QCOMPARE(gui::text(board.ui.编辑框5), state.lollipopMembers);
    QCOMPARE(gui::text(board.ui.分组框3), state.lollipopName);

    // Only what differs is written: the host's cursor in the other total stays,
    // and nothing comes back from the boxes as typing.
    board.ui.编辑框2->setCursorPosition(1);
    Changes changes(board.tally);
    TallyState next = state;
    next.lollipopTotal = "9";
    board.tally.set(next);
    QTest::qWait(20);
    QCOMPARE(board.ui.编辑框2->cursorPosition(), 1);
    QCOMPARE(board.tally.state(), next);
    QCOMPARE(changes.kinds, QList<int>{int(tally::Change::Step)});

    // A box the host is typing into keeps the typing when another field changes.
    board.ui.编辑框2->setFocus();
    QTest::keyClicks(board.ui.编辑框2, QStringLiteral("8"));
    next.lollipopTotal = "10";
    board.tally.set(next);
    QTest::qWait(20);
    QCOMPARE(board.tally.state().duckTotal, std::string("18.5"));
    QCOMPARE(board.tally.state().lollipopTotal, std::string("10"));
}

QTEST_MAIN(TallyTest)
#include "tally_test.moc"

// A refresh with nothing changed since the last writes the same gap, so the
// timer rests after a tick; the next change starts it again on its old beat,
// and that tick refreshes the gap.
void TallyTest::gapRefreshRestsUntilAChange()
{
    Board board;
    board.时钟2.start(TallyView::gapRefreshMs);
    QTRY_VERIFY_WITH_TIMEOUT(!board.时钟2.isActive(), 3000);
    QElapsedTimer sinceRest;
    sinceRest.start();
    QTest::qWait(300);

    board.click(QStringLiteral("按钮2")); // lollipop +10
    put(board.ui.编辑框9, QStringLiteral("13"));
    board.click(QStringLiteral("按钮15")); // the duck's custom add writes the signed gap
    QVERIFY(board.时钟2.isActive());
    // Within what is left of the beat, not a whole period after the change.
    QVERIFY2(board.时钟2.interval() <= TallyView::gapRefreshMs - 250, qPrintable(QString::number(board.时钟2.interval())));
    const QString signedGap = shown(board.ui.编辑框7);
    QTRY_VERIFY_WITH_TIMEOUT(!board.时钟2.isActive(), 3000);
    QVERIFY2(sinceRest.elapsed() < 2 * TallyView::gapRefreshMs, qPrintable(QString::number(sinceRest.elapsed())));
    QCOMPARE(board.时钟2.interval(), TallyView::gapRefreshMs);
    QCOMPARE(signedGap, QStringLiteral("-3"));
    QCOMPARE(shown(board.ui.编辑框7), QStringLiteral("3"));
}
