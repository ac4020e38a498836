// Undo and redo of the tally on the real main form: sequences of adds, typing,
// team labels and resets; the step limit; the keys inside and outside text
// boxes; the menu items.
#include "history/tallyundo.h"

#include "support/tallyboard.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace {

// Types text key by key, Chinese characters too; "\n" is the Enter key.
void typeText(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        if (c == '\n')
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

struct UndoBoard : support::TallyBoard {
    QMenu trayMenu;
    TallyUndo undo;

    UndoBoard()
        : undo(window, {ui.编辑框1, ui.编辑框2, ui.编辑框5, ui.编辑框6}, tally, withTrayItems(trayMenu))
    {
    }

    // The three items the tray menu has before undo adds its own.
    static QMenu& withTrayItems(QMenu& menu)
    {
        for (const char16_t* item : {u"打开界面", u"联系作者", u"关闭程序"})
            menu.addAction(QString::fromUtf16(item));
        return menu;
    }

    // Runs one step of a session; see sequences_data().
    void run(const QString& step)
    {
        const QString word = step.section(' ', 0, 0);
        const QString rest = step.section(' ', 1);
        if (word == "click") {
            click(rest);
        } else if (word == "type") { // type <box> <text>: focus the box, type at its end
            auto* box = window.findChild<QWidget*>(rest.section(' ', 0, 0));
            QVERIFY(box);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
            typeText(box, rest.section(' ', 1));
            QCoreApplication::processEvents(); // typing is announced once its event is done
        } else if (word == "enter") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        } else if (word == "put") { // put <box> <text>: an input the host fills before a click
            auto* box = window.findChild<QWidget*>(rest.section(' ', 0, 0));
            QVERIFY(box);
            gui::setText(box, gui::encode(rest.section(' ', 1)));
        } else if (word == "tick") {
            view.时钟2_tick();
        } else if (word == "undo") {
            undo.undo();
        } else if (word == "redo") {
            undo.redo();
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
};

const QString members = QStringLiteral(" 队 员 ");


} // namespace

class TallyUndoTest : public QObject {
    Q_OBJECT
private slots:
    void sequences_data();
    void sequences();
    void undoingAResetRestoresEverything();
    void hundredStepsKept();
    void keys_data();
    void keys();
    void menuItems();
};

void TallyUndoTest::sequences_data()
{
    QTest::addColumn<QStringList>("steps");
    // 编辑框1, 编辑框2, 编辑框7 (gap), 分组框3, 分组框4, 编辑框5, 编辑框6
    QTest::addColumn<QStringList>("shown");

    const QStringList fresh{"", "", "", members, members, "", ""};
    QTest::newRow("quick add undone") << QStringList{"click 按钮2", "undo"} << fresh;
    QTest::newRow("quick add redone") << QStringList{"click 按钮2", "click 按钮14", "undo", "undo", "redo"}
                                      << QStringList{"10", "", "", members, members, "", ""};
    QTest::newRow("custom add undone, the input stays empty")
        << QStringList{"click 按钮3", "put 编辑框8 7.5", "click 按钮8", "undo"}
        << QStringList{"33", "", "", members, members, "", ""};
    QTest::newRow("duck custom add with its signed gap undone")
        << QStringList{"click 按钮2", "tick", "put 编辑框9 30", "click 按钮15", "undo"}
        << QStringList{"10", "", "10", members, members, "", ""};
    QTest::newRow("the gap refresh is no step: undo takes the add and its gap")
        << QStringList{"click 按钮2", "tick", "click 按钮9", "tick", "undo"}
        << QStringList{"10", "", "10", members, members, "", ""};
    QTest::newRow("typing a total is one step") << QStringList{"type 编辑框1 1234", "undo"} << fresh;
    QTest::newRow("Enter ends a typed step") << QStringList{"type 编辑框1 12", "enter", "type 编辑框1 34", "undo"}
                                             << QStringList{"12", "", "", members, members, "", ""};
    QTest::newRow("focus leaving ends a typed step")
        << QStringList{"type 编辑框2 5", "click 按钮9", "type 编辑框2 0", "undo", "undo"}
        << QStringList{"", "5", "", members, members, "", ""};
    QTest::newRow("typing in another box is another step")
        << QStringList{"type 编辑框5 小明", "type 编辑框6 小红", "undo"}
        << QStringList{"", "", "", members, members, "小明", ""};
    QTest::newRow("each line of a member list is a step")
        << QStringList{"type 编辑框5 小明", "enter", "type 编辑框5 小刚", "undo"}
        << QStringList{"", "", "", members, members, "小明", ""};
    QTest::newRow("team labels are one step")
        << QStringList{"put 编辑框12 红队", "put 编辑框13 蓝队", "click 按钮17", "undo", "redo"}
        << QStringList{"", "", "", "红队", "蓝队", "", ""};
    QTest::newRow("a new step after undo drops the redo")
        << QStringList{"click 按钮2", "click 按钮3", "undo", "click 按钮4", "redo"}
        << QStringList{"76", "", "", members, members, "", ""};
    QTest::newRow("typing after an add, undone to the add")
        << QStringList{"click 按钮7", "type 编辑框1 9", "undo"} << QStringList{"1314", "", "", members, members, "", ""};
}

void TallyUndoTest::sequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    UndoBoard board;
    for (const QString& step : steps) {
        board.run(step);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(board.shown(), shown);
}

void TallyUndoTest::undoingAResetRestoresEverything()
{
    UndoBoard board;
    for (const char* step : {"click 按钮7", "click 按钮7", "click 按钮13", "put 编辑框12 棒棒糖家族",
                                "put 编辑框13 鸭鸭", "click 按钮17", "type 编辑框5 甲\n乙\n", "type 编辑框6 丙",
                                "tick"})
        board.run(step);
    const QStringList before = board.shown();
    QCOMPARE(before, (QStringList{"2628", "521", "2107", "棒棒糖家族", "鸭鸭", "甲\n乙\n", "丙"}));

    board.run("click 按钮1");
    board.run("tick");
    QCOMPARE(board.shown(), (QStringList{"", "", "0", members, members, "", ""}));
    board.run("undo");
    QCOMPARE(board.shown(), before);
    board.run("redo");
    QCOMPARE(board.shown(), (QStringList{"", "", "0", members, members, "", ""}));
}

void TallyUndoTest::hundredStepsKept()
{
    UndoBoard board;
    for (int i = 0; i < 101; ++i)
        board.run("click 按钮2");
    QCOMPARE(board.shown().first(), "1010");
    for (int i = 0; i < 100; ++i) {
        QVERIFY(board.undo.undoAction().isEnabled());
        board.run("undo");
    }
    // The first add fell out of the history when the 101st came.
    QCOMPARE(board.shown().first(), "10");
    QVERIFY(!board.undo.undoAction().isEnabled());
    board.run("undo");
    QCOMPARE(board.shown().first(), "10");
}

void TallyUndoTest::keys_data()
{
    QTest::addColumn<bool>("undoFirst");
    QTest::addColumn<QString>("focus"); // the control with the focus
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("total"); // 编辑框1 afterwards
    QTest::addColumn<QString>("input"); // 编辑框8 afterwards

    // Before each key: 编辑框1 is 10 by a click, then "12" typed into 编辑框8;
    // with undoFirst the click is undone from the menu.
    QTest::newRow("Ctrl+Z on a button undoes the tally") << false << "按钮3" << (Qt::CTRL | Qt::Key_Z) << "" << "12";
    QTest::newRow("Ctrl+Z in a text box is its own undo") << false << "编辑框8" << (Qt::CTRL | Qt::Key_Z) << "10" << "";
    QTest::newRow("Ctrl+Z in the read-only gap undoes the tally")
        << false << "编辑框7" << (Qt::CTRL | Qt::Key_Z) << "" << "12";
    QTest::newRow("Ctrl+Y on a button redoes the tally") << true << "按钮3" << (Qt::CTRL | Qt::Key_Y) << "10" << "12";
    QTest::newRow("Ctrl+Shift+Z on a button redoes the tally")
        << true << "按钮3" << (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << "10" << "12";
    QTest::newRow("Ctrl+Y in a text box leaves the tally") << true << "编辑框8" << (Qt::CTRL | Qt::Key_Y) << "" << "12";
}

void TallyUndoTest::keys()
{
    QFETCH(bool, undoFirst);
    QFETCH(QString, focus);
    QFETCH(QKeyCombination, key);
    QFETCH(QString, total);
    QFETCH(QString, input);
    UndoBoard board;
    board.run("click 按钮2");
    board.run("type 编辑框8 12");
    if (undoFirst)
        board.undo.undoAction().trigger();
    auto* target = board.window.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
    QCoreApplication::processEvents();
    QCOMPARE(gui::decode(gui::text(board.ui.编辑框1)), total);
    QCOMPARE(gui::decode(gui::text(board.ui.编辑框8)), input);
}

void TallyUndoTest::menuItems()
{
    UndoBoard board;
    // Both menus: the items after a separator, after whatever stood there.
    QList<QAction*> tray = board.trayMenu.actions();
    QCOMPARE(tray.size(), 3 + 3);
    QVERIFY(tray.at(3)->isSeparator());
    QCOMPARE(tray.at(4)->text(), "撤销\tCtrl+Z");
    QCOMPARE(tray.at(5)->text(), "重做\tCtrl+Y");
    const QList<QAction*> window = board.window.actions();
    QVERIFY(window.size() >= 3);
    QVERIFY(window.at(window.size() - 3)->isSeparator());
    QCOMPARE(window.at(window.size() - 2), &board.undo.undoAction());
    QCOMPARE(window.at(window.size() - 1), &board.undo.redoAction());
    QCOMPARE(board.window.contextMenuPolicy(), Qt::ActionsContextMenu);

    QVERIFY(!board.undo.undoAction().isEnabled());
    QVERIFY(!board.undo.redoAction().isEnabled());
    board.run("click 按钮5");
    QVERIFY(board.undo.undoAction().isEnabled());
    // Chosen from a menu, the item means the tally wherever the focus is.
    board.ui.编辑框8->setFocus();
    board.undo.undoAction().trigger();
    QCOMPARE(board.shown().first(), "");
    QVERIFY(!board.undo.undoAction().isEnabled());
    QVERIFY(board.undo.redoAction().isEnabled());
    board.undo.redoAction().trigger();
    QCOMPARE(board.shown().first(), "199");
}

QTEST_MAIN(TallyUndoTest)
#include "tallyundo_test.moc"
