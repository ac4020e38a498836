// The integer-text input mode: typing keeps digits and "-", a paste is not filtered.
#include "gui/integerinput.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

class IntegerInputTest : public QObject {
    Q_OBJECT
private slots:
    void typing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits and minus") << QStringLiteral("-120") << QStringLiteral("-120");
        QTest::newRow("letters, point, plus, blank dropped") << QStringLiteral("1a.5+ 2e") << QStringLiteral("152");
        QTest::newRow("full-width digits dropped") << QStringLiteral("１２3") << QStringLiteral("3");
    }
    void typing()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QLineEdit edit;
        gui::acceptIntegerTyping(&edit);
        edit.show();
        // One key press per character, as a keyboard layout reports it.
        for (const QChar c : typed)
            QTest::sendKeyEvent(QTest::KeyAction::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(edit.text(), kept);
    }

    void editingKeysStillWork()
    {
        QLineEdit edit;
        gui::acceptIntegerTyping(&edit);
        edit.show();
        QTest::keyClicks(&edit, QStringLiteral("123"));
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClick(&edit, Qt::Key_Home);
        QTest::keyClick(&edit, Qt::Key_Delete);
        QCOMPARE(edit.text(), QStringLiteral("2"));
    }

    void inputMethodTextKeepsItsDigits()
    {
        QLineEdit edit;
        gui::acceptIntegerTyping(&edit);
        edit.show();
        edit.setFocus();
        QInputMethodEvent event;
        event.setCommitString(QStringLiteral("五5-x"));
        QApplication::sendEvent(&edit, &event);
        QCOMPARE(edit.text(), QStringLiteral("5-"));
    }

    void pastedAndSetTextsAreNotFiltered()
    {
        QLineEdit edit;
        gui::acceptIntegerTyping(&edit);
        edit.setText(QStringLiteral("1.5x"));
        edit.show();
        edit.end(false);
        QApplication::clipboard()->setText(QStringLiteral("abc 7"));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("1.5xabc 7"));
    }
};

QTEST_MAIN(IntegerInputTest)
#include "integerinput_test.moc"
