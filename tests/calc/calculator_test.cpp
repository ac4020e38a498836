// The calculator field driven with real key and mouse events, on the main
// form's two edit boxes beside 按钮20, which can take the focus.
#include "calc/calculator.h"
#include "gui/controls.h"
#include "support/mainform.h"
#include "support/modal.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

// This is the text the expression field shows, centred, until it is first clicked.
const QString prompt = QStringLiteral("小键盘 - 微型计算器");
// This is the alignment the field must have once a click has emptied it.
const Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;

// The main form's edit boxes with the calculator; 按钮20 holds the focus at start.
class Field {
public:
    // The optional lets the calculator be built here, after the form and its edit boxes exist.
    // Moving the focus to 按钮20 means the expression field gains focus only when a test clicks into
    // it.
    Field()
    {
        calculator.emplace(*编辑框10, *编辑框14);
        other->setFocus();
        window.show();
    }

    // Clicks into the expression field, as the host does before typing.
    void clickIn() { QTest::mouseClick(编辑框10, Qt::LeftButton, {}, QPoint(20, 12)); }
    // Reads the result box through gui::text, so results are compared as std::string.
    std::string result() const { return gui::text(编辑框14); }

    std::optional<Calculator> calculator; // declared first: outlives the edit boxes
    support::MainForm form;
    // These references and pointers are declared after form, so they are initialised from the form
    // once it is built.
    QWidget& window = form.window;
    QPushButton* other = form.ui.按钮20;
    QLineEdit* 编辑框10 = form.ui.编辑框10;
    QLineEdit* 编辑框14 = form.ui.编辑框14;
};

// Sends each character as a key click by its Latin-1 code, so only ASCII characters give
// meaningful keys. The clicks replay in order.
QTestEventList typed(const QString& characters)
{
    QTestEventList events;
    for (const QChar c : characters)
        events.addKeyClick(c.toLatin1());
    return events;
}

} // namespace

class CalculatorTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithThePromptCentred();
    void keyFilter_data();
    void keyFilter();
    void enterShowsTheValueAndKeepsTheExpression();
    void enterOnAnEmptyField();
    void divisionByZeroShowsTheErrorBox();
    void focusEmptiesTheFieldAndLeavesItLeftAligned();
};

void CalculatorTest::startsWithThePromptCentred()
{
    Field field;
    QVERIFY(QTest::qWaitForWindowActive(&field.window));
    QCOMPARE(field.编辑框10->text(), prompt);
    QCOMPARE(field.编辑框10->alignment(), Qt::AlignCenter);
    QCOMPARE(field.编辑框14->text(), QStringLiteral("*"));
}

void CalculatorTest::keyFilter_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("expected");

    // Main-row keys are typed as plain characters, and every one of them must reach the field.
    QTest::newRow("main-row digits, -, . and /") << typed("1314-5.2/4") << "1314-5.2/4";

    QTestEventList shifted;
    shifted.addKeyClick('2');
    // ^, *, ( and ) are sent as Shift-modified keys, as a keyboard types them. Together with the
    // digits they must give "2^3*(4)".
    shifted.addKeyClick(Qt::Key_AsciiCircum, Qt::ShiftModifier);
    shifted.addKeyClick('3');
    shifted.addKeyClick(Qt::Key_Asterisk, Qt::ShiftModifier);
    shifted.addKeyClick(Qt::Key_ParenLeft, Qt::ShiftModifier);
    shifted.addKeyClick('4');
    shifted.addKeyClick(Qt::Key_ParenRight, Qt::ShiftModifier);
    QTest::newRow("Shift+6, Shift+8 and the brackets") << shifted << "2^3*(4)";

    QTestEventList keypad;
    keypad.addKeyClick('1');
    keypad.addKeyClick(Qt::Key_Plus, Qt::KeypadModifier);
    keypad.addKeyClick('2');
    keypad.addKeyClick(Qt::Key_Asterisk, Qt::KeypadModifier);
    // Keypad keys carry KeypadModifier. The keypad 7, -, . and / must be dropped, while keypad +
    // and * pass, which leaves "1+2*".
    keypad.addKeyClick(Qt::Key_7, Qt::KeypadModifier);
    keypad.addKeyClick(Qt::Key_Minus, Qt::KeypadModifier);
    keypad.addKeyClick(Qt::Key_Period, Qt::KeypadModifier);
    keypad.addKeyClick(Qt::Key_Slash, Qt::KeypadModifier);
    QTest::newRow("keypad + and * pass, its digits, -, . and / do not") << keypad << "1+2*";

    QTestEventList plus;
    plus.addKeyClick('1');
    // = and Shift+= (arriving as Key_Plus with Shift) are both dropped, as are Space and the
    // letters, so only "1" remains.
    plus.addKeyClick(Qt::Key_Equal);
    plus.addKeyClick(Qt::Key_Plus, Qt::ShiftModifier);
    plus.addKeyClick(Qt::Key_Space);
    plus.addKeyClick(Qt::Key_A);
    plus.addKeyClick(Qt::Key_E, Qt::ShiftModifier);
    QTest::newRow("=, Shift+=, Space and letters are dropped") << plus << "1";

    // Worked trace: after "123" the cursor is at the end, and two Lefts put it between 1 and 2.
    // Backspace removes 1 and Delete removes 2, leaving "3" with the cursor before it. Right moves
    // past the 3, and 4 is appended, giving "34".
    QTestEventList editing = typed("123");
    editing.addKeyClick(Qt::Key_Left);
    editing.addKeyClick(Qt::Key_Left);
    editing.addKeyClick(Qt::Key_Backspace);
    editing.addKeyClick(Qt::Key_Delete);
    editing.addKeyClick(Qt::Key_Right);
    editing.addKeyClick('4');
    QTest::newRow("arrows, Backspace and Delete edit") << editing << "34";

    // Home and End must be dropped. The cursor then stays at the end, so 3 lands after "12".
    QTestEventList homeEnd = typed("12");
    homeEnd.addKeyClick(Qt::Key_Home);
    homeEnd.addKeyClick('3');
    homeEnd.addKeyClick(Qt::Key_End);
    QTest::newRow("Home and End are dropped") << homeEnd << "123";

    // The clipboard holds "99" during the test.
    QTestEventList control = typed("12");
    // If Ctrl+V or Shift+Insert got through, they would paste "99". If Ctrl+A got through, the
    // Backspace below would clear everything. With all three dropped, Backspace removes only the
    // 2.
    control.addKeyClick(Qt::Key_V, Qt::ControlModifier);
    control.addKeyClick(Qt::Key_Insert, Qt::ShiftModifier);
    control.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    control.addKeyClick(Qt::Key_Backspace);
    QTest::newRow("paste and select-all shortcuts are dropped") << control << "1";
}

void CalculatorTest::keyFilter()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, expected);
    // The clipboard is set before every row, so the paste row always has known content to reject.
    QApplication::clipboard()->setText(QStringLiteral("99"));
    Field field;
    QVERIFY(QTest::qWaitForWindowActive(&field.window));
    // The click moves the focus from 按钮20 to the field, which empties the prompt before any key
    // arrives.
    field.clickIn();
    QVERIFY(field.编辑框10->hasFocus());
    // The events go straight to the expression field, in the order the row listed them.
    keys.simulate(field.编辑框10);
    QCOMPARE(field.编辑框10->text(), expected);
}

void CalculatorTest::enterShowsTheValueAndKeepsTheExpression()
{
    Field field;
    QVERIFY(QTest::qWaitForWindowActive(&field.window));
    field.clickIn();
    // The spy is attached before any key is typed, so it would catch any returnPressed that Enter
    // emitted.
    QSignalSpy returnPressed(field.编辑框10, &QLineEdit::returnPressed);
    QTest::keyClicks(field.编辑框10, QStringLiteral("1314"));
    QTest::keyClick(field.编辑框10, Qt::Key_Asterisk, Qt::ShiftModifier);
    QTest::keyClicks(field.编辑框10, QStringLiteral("3"));
    QTest::keyClick(field.编辑框10, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClicks(field.编辑框10, QStringLiteral("520"));

    QTest::keyClick(field.编辑框10, Qt::Key_Return);
    // The expression is evaluated with the usual precedence: 1314*3 = 3942, and 3942 + 520 = 4462.
    QCOMPARE(field.result(), std::string("4462"));
    QCOMPARE(field.编辑框10->text(), QStringLiteral("1314*3+520"));
    QVERIFY(field.编辑框10->hasFocus());

    // A second Enter evaluates the same expression again (keypad Enter too).
    gui::setText(field.编辑框14, "*");
    QTest::keyClick(field.编辑框10, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(field.result(), std::string("4462"));
    QCOMPARE(field.编辑框10->text(), QStringLiteral("1314*3+520"));
    // Enter is taken by the calculator, never passed on to the field.
    QCOMPARE(returnPressed.count(), 0);
}

void CalculatorTest::enterOnAnEmptyField()
{
    Field field;
    QVERIFY(QTest::qWaitForWindowActive(&field.window));
    field.clickIn();
    // Return on the emptied field writes an empty result and leaves the field empty.
    QTest::keyClick(field.编辑框10, Qt::Key_Return);
    QCOMPARE(field.result(), std::string());
    QCOMPARE(field.编辑框10->text(), QString());
}

void CalculatorTest::divisionByZeroShowsTheErrorBox()
{
    Field field;
    QVERIFY(QTest::qWaitForWindowActive(&field.window));
    field.clickIn();
    QTest::keyClicks(field.编辑框10, QStringLiteral("2+1/0"));

    std::string resultWhileShown;
    // The callback runs while the error box is open, so it captures what the result box holds at
    // that moment.
    support::AnswerModals answers(QStringLiteral("确定"), [&](QWidget*) { resultWhileShown = field.result(); });
    QTest::keyClick(field.编辑框10, Qt::Key_Return);

    QCOMPARE(answers.count(), 1);
    const support::ShownModal& box = answers.shown()[0];
    QCOMPARE(box.title, QStringLiteral("错误！"));
    QVERIFY2(box.texts.split('\n').contains(QStringLiteral("计算式中有被除数为0的情况，计算不能继续，请检查数据！")),
             qPrintable(box.texts));
    QCOMPARE(box.icon, QMessageBox::Critical);
    // The box is shown without a parent widget.
    QCOMPARE(box.owner, static_cast<QWidget*>(nullptr));
    // The result box is written once the box is closed, with the empty text.
    QCOMPARE(resultWhileShown, std::string("*"));
    QCOMPARE(field.result(), std::string());
    // The focus comes back to the field, which empties it.
    QTRY_VERIFY(field.编辑框10->hasFocus());
    QTRY_COMPARE(field.编辑框10->text(), QString());
}

void CalculatorTest::focusEmptiesTheFieldAndLeavesItLeftAligned()
{
    Field field;
    QVERIFY(QTest::qWaitForWindowActive(&field.window));
    field.clickIn();
    QCOMPARE(field.编辑框10->text(), QString());
    QCOMPARE(field.编辑框10->alignment(), leftAligned);

    QTest::keyClicks(field.编辑框10, QStringLiteral("12"));
    QTest::keyClick(field.编辑框10, Qt::Key_Return);
    QCOMPARE(field.result(), std::string("12"));

    // Losing the focus keeps the expression; taking it again empties the field.
    QTest::mouseClick(field.other, Qt::LeftButton);
    QTRY_VERIFY(field.other->hasFocus());
    QCOMPARE(field.编辑框10->text(), QStringLiteral("12"));
    field.clickIn();
    QTRY_VERIFY(field.编辑框10->hasFocus());
    QCOMPARE(field.编辑框10->text(), QString());
    QCOMPARE(field.编辑框10->alignment(), leftAligned);
    // The result from the earlier evaluation survives the field being emptied on focus.
    QCOMPARE(field.result(), std::string("12"));
}

QTEST_MAIN(CalculatorTest)
#include "calculator_test.moc"
