// Qt's own texts in Chinese whatever the locale (the test runs in the C
// locale): a text box's context menu, as the host right-clicks it.
#include "gui/qttranslation.h"

#include <QLineEdit>
#include <QMenu>
#include <QTest>

class QtTranslationTest : public QObject {
    Q_OBJECT
private slots:
    void contextMenuInChinese()
    {
        QVERIFY(gui::useQtChinese());
        QVERIFY(gui::useQtChinese()); // once is enough; a second call keeps it
        QLineEdit box(QStringLiteral("小喇叭"));
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        int items = 0;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            ++items;
            const QString text = action->text();
            const bool chinese = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
                return c.script() == QChar::Script_Han;
            });
            QVERIFY2(chinese, qPrintable(text));
        }
        QVERIFY(items >= 6); // undo, redo, cut, copy, paste, delete, select all
        // The program's own texts stay as they are.
        QCOMPARE(box.text(), QStringLiteral("小喇叭"));
    }
};

QTEST_MAIN(QtTranslationTest)
#include "qttranslation_test.moc"
