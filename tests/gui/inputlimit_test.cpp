#include "gui/inputlimit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>


class InputLimitTest : public QObject {
    Q_OBJECT
private slots:
    void typedTextIsCutToWholeCharacters_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor"); // -1: at the end
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("a two-unit character that does not fit is left out")
            << QStringLiteral("12345") << -1 << QString::fromUtf8("😀") << QStringLiteral("12345");
        QTest::newRow("cut before a two-unit character")
            << QStringLiteral("12345") << -1 << QString::fromUtf8("a😀") << QStringLiteral("12345a");
        QTest::newRow("a two-unit character that fits is kept")
            << QStringLiteral("1234") << -1 << QString::fromUtf8("😀x") << QString::fromUtf8("1234😀");
        QTest::newRow("Chinese characters are one unit each")
            << QStringLiteral("1234") << -1 << QString::fromUtf8("至尊版") << QString::fromUtf8("1234至尊");
        // The typed character and the one after the cursor share their first unit.
        QTest::newRow("typed before a two-unit character with the same first unit")
            << QString::fromUtf8("123😀") << 3 << QString::fromUtf8("🙀") << QString::fromUtf8("123😀");
    }
    void typedTextIsCutToWholeCharacters()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QLineEdit edit;
        gui::limitTyping(&edit, 6);
        edit.setText(before);
        edit.show();
        edit.setFocus();
        edit.setCursorPosition(cursor < 0 ? int(before.size()) : cursor);
        // Characters outside the keyboard arrive through the input method.
        QInputMethodEvent event;
        event.setCommitString(typed);
        QApplication::sendEvent(&edit, &event);
        QCOMPARE(edit.text(), after);
    }

    // Typing over a selection: what is kept of the text counts, whatever the
    // text was before, so a text over the limit takes nothing new.
    void typingOverASelection_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("typed"); // empty: Backspace
        QTest::addColumn<QString>("after");
        QTest::newRow("888 over 2: a digit typed over one digit") << QStringLiteral("888") << 2 << 1 << 1
                                                                 << QStringLiteral("5") << QStringLiteral("88");
        QTest::newRow("888 over 2: two digits typed over two") << QStringLiteral("888") << 2 << 0 << 2
                                                              << QStringLiteral("56") << QStringLiteral("58");
        QTest::newRow("888 over 2: typed over all of it") << QStringLiteral("888") << 2 << 0 << 3
                                                         << QStringLiteral("12345") << QStringLiteral("12");
        QTest::newRow("888 over 2: a selection deleted") << QStringLiteral("888") << 2 << 0 << 1 << QString()
                                                        << QStringLiteral("88");
        QTest::newRow("under the limit: the selection's room is used") << QStringLiteral("12") << 3 << 0 << 1
                                                                      << QStringLiteral("abc") << QStringLiteral("ab2");
    }
    void typingOverASelection()
    {
        QFETCH(QString, before);
        QFETCH(int, limit);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QLineEdit edit;
        edit.setText(before);
        gui::limitTyping(&edit, limit);
        edit.show();
        edit.setFocus();
        edit.setSelection(from, length);
        if (typed.isEmpty())
            QTest::keyClick(&edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), after);
    }

    // The limit is a property: each setting replaces the last, 0 lifts it,
    // and none of them shortens what the box already holds.
    void laterLimitReplacesEarlier_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("limits");
        QTest::addColumn<QString>("after"); // "12345" typed at the end of before
        QTest::newRow("a larger limit after a smaller one")
            << QString() << QList<int>{2, 3} << QStringLiteral("123");
        QTest::newRow("a smaller limit after a larger one")
            << QString() << QList<int>{3, 2} << QStringLiteral("12");
        QTest::newRow("0 lifts the limit") << QString() << QList<int>{2, 0} << QStringLiteral("12345");
        QTest::newRow("a longer text is kept whole and takes no more")
            << QStringLiteral("888") << QList<int>{3, 2} << QStringLiteral("888");
    }
    void laterLimitReplacesEarlier()
    {
        QFETCH(QString, before);
        QFETCH(QList<int>, limits);
        QFETCH(QString, after);
        QLineEdit edit;
        edit.show();
        edit.setFocus();
        QTest::keyClicks(&edit, before);
        for (int limit : limits)
            gui::limitTyping(&edit, limit);
        QCOMPARE(edit.text(), before);
        QTest::keyClicks(&edit, QStringLiteral("12345"));
        QCOMPARE(edit.text(), after);
        // Deleting is always allowed, also below a kept longer text.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), after.chopped(1));
    }
};

QTEST_MAIN(InputLimitTest)
#include "inputlimit_test.moc"
