// The undo history over whole values: steps, joined typing edits, values that
// are no step, the redo branch and the step limit.
#include "core/undohistory.h"

#include <QtTest>

#include <string>

class UndoHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void sequences_data();
    void sequences();
    void oldestStepDroppedBeyondTheLimit();
};

void UndoHistoryTest::sequences_data()
{
    // Operations on a history of texts that starts at "":
    //   +X   a step to X             eN:X  typing in box N gives X
    //   c    the typing edit ends    a:X   amend to X (no step)
    //   u    undo                    r     redo
    QTest::addColumn<QStringList>("operations");
    // current is the value the history holds after all the operations.
    QTest::addColumn<QString>("current");
    // undos and redos are counted on copies, so counting one does not affect the other.
    QTest::addColumn<int>("undos"); // how many undos remain possible
    QTest::addColumn<int>("redos");

    QTest::newRow("one step undone and redone") << QStringList{"+a", "u", "r"} << "a" << 1 << 0;
    QTest::newRow("undo walks back step by step") << QStringList{"+a", "+b", "+c", "u", "u"} << "a" << 1 << 2;
    // Recording a value equal to the current one adds no step, so a single undo reaches "" and no
    // more are possible.
    QTest::newRow("a step equal to the current value is none") << QStringList{"+a", "+a", "u"} << "" << 0 << 1;
    // Recording "c" after undoing "b" drops "b" for good: there is nothing left to redo.
    QTest::newRow("a new step after undo drops the redo branch") << QStringList{"+a", "+b", "u", "+c"} << "c" << 2 << 0;
    QTest::newRow("undo and redo with nothing to do change nothing") << QStringList{"u", "r", "+a", "r"} << "a" << 1 << 0;
    QTest::newRow("typing in one box is one step") << QStringList{"e1:1", "e1:12", "e1:123", "u"} << "" << 0 << 1;
    QTest::newRow("redo of joined typing brings all of it") << QStringList{"e1:1", "e1:12", "u", "r"} << "12" << 1 << 0;
    // closeEdit splits the typing, so undoing "123" stops at "12" instead of going back to "".
    QTest::newRow("an ended edit starts a new step") << QStringList{"e1:1", "e1:12", "c", "e1:123", "u"} << "12" << 1 << 1;
    QTest::newRow("typing in another box is another step") << QStringList{"e1:1", "e2:1x", "u"} << "1" << 1 << 1;
    // The step to "10" ends the typing, so "105" becomes a step of its own, and undoing it returns
    // to "10".
    QTest::newRow("a handler's step ends the edit") << QStringList{"e1:1", "+10", "e1:105", "u"} << "10" << 2 << 1;
    QTest::newRow("undo ends the edit") << QStringList{"e1:1", "e1:12", "u", "e1:3", "u"} << "" << 0 << 1;
    // The amend replaces the current value without adding a step, so undoing "b" returns to the
    // amended "a'" rather than "a".
    QTest::newRow("an amend is kept by the current step") << QStringList{"+a", "a:a'", "+b", "u"} << "a'" << 1 << 1;
    // Typing continues through the amend as one step, so a single undo still goes back to "".
    QTest::newRow("an amend does not end the edit") << QStringList{"e1:1", "a:1'", "e1:12", "u"} << "" << 0 << 1;
}

void UndoHistoryTest::sequences()
{
    QFETCH(QStringList, operations);
    QFETCH(QString, current);
    QFETCH(int, undos);
    QFETCH(int, redos);

    // The history starts at "" with nothing to undo or redo.
    UndoHistory<std::string> history("");
    for (const QString& op : operations) {
        // section(':', 1) is the text after the first colon; it is empty for operations that have
        // no colon.
        const std::string value = op.section(':', 1).toStdString();
        if (op.startsWith('+'))
            history.record(op.mid(1).toStdString());
        else if (op.startsWith('e'))
            history.recordEdit(value, op.mid(1, 1).toInt());
        else if (op == "c")
            history.closeEdit();
        else if (op.startsWith("a:"))
            history.amend(value);
        else if (op == "u")
            history.undo();
        else if (op == "r")
            history.redo();
        else
            QFAIL(qPrintable("unknown operation " + op));
    }
    QCOMPARE(QString::fromStdString(history.current()), current);
    // probe is taken by value, so the counting happens on a copy; undo and redo return something
    // that tests false once nothing is left, and that ends the loop.
    const auto count = [](UndoHistory<std::string> probe, auto step) {
        int steps = 0;
        while ((probe.*step)())
            ++steps;
        return steps;
    };
    QCOMPARE(count(history, &UndoHistory<std::string>::undo), undos);
    QCOMPARE(count(history, &UndoHistory<std::string>::redo), redos);
}

void UndoHistoryTest::oldestStepDroppedBeyondTheLimit()
{
    UndoHistory<int> history(0);
    // Recording 101 steps from the start value 0 goes one past the limit of 100 undos that this
    // test expects.
    for (int step = 1; step <= 101; ++step)
        history.record(step);
    int last = 101;
    // Each undo returns the value it moves to: 100 first, then down to 1.
    for (int undone = 0; undone < 100; ++undone) {
        const std::optional<int> value = history.undo();
        QVERIFY(value);
        QCOMPARE(*value, --last);
    }
    // The 101st step pushed out the first: its value before, 0, is gone.
    QCOMPARE(history.current(), 1);
    QVERIFY(!history.canUndo());
    QVERIFY(!history.undo());
    // Redo still holds all 100 steps, so 100 redos bring the history back to 101.
    QVERIFY(history.canRedo());
    for (int step = 0; step < 100; ++step)
        history.redo();
    QCOMPARE(history.current(), 101);
}

QTEST_GUILESS_MAIN(UndoHistoryTest)
#include "undohistory_test.moc"
