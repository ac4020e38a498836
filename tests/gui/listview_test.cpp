// The report list view: newest row on top, byte-exact texts, and a display
// that stays short for a pasted megabyte.
#include "gui/controls.h"
#include "gui/listview.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTreeWidget>

class ListViewTest : public QObject {
    Q_OBJECT
private slots:
    void rowsGoOnTopAndReadBackByteExact()
    {
        QTreeWidget list;
        list.setColumnCount(2);
        gui::insertRow(&list, "9 big");
        gui::insertRow(&list, "\xCA\xFD\xCA"); // ends in half a character
        QCOMPARE(gui::rowCount(&list), 2);
        QCOMPARE(gui::columnCount(&list), 2);
        QCOMPARE(gui::rowText(&list, 0), std::string("\xCA\xFD\xCA"));
        QCOMPARE(gui::rowText(&list, 1), std::string("9 big"));
        QCOMPARE(list.topLevelItem(1)->text(0), QStringLiteral("9 big"));
        QCOMPARE(list.topLevelItem(1)->toolTip(0), QStringLiteral("9 big"));
        QCOMPARE(list.topLevelItem(0)->text(1), QString());
        QCOMPARE(gui::rowText(&list, 2), std::string());
        gui::deleteAllRows(&list);
        QCOMPARE(gui::rowCount(&list), 0);
        QCOMPARE(gui::columnCount(&list), 2);
    }

    void aLongRowIsCutOnlyOnScreen()
    {
        QTreeWidget list;
        list.resize(265, 127);
        list.show();
        const std::string megabyte = std::string(1 << 20, '7') + "\xD5\xE2";
        QElapsedTimer shown;
        shown.start();
        gui::insertRow(&list, megabyte);
        QCoreApplication::processEvents();
        QCOMPARE(gui::rowText(&list, 0), megabyte);
        const QString display = list.topLevelItem(0)->text(0);
        QCOMPARE(display, QString(256, u'7') + QChar(0x2026));
        QCOMPARE(list.topLevelItem(0)->toolTip(0), display);
    }

    void aCutNeverSplitsACharacterOutsideTheBasicPlane()
    {
        QTreeWidget list;
        // 255 digits, then a four-byte GB18030 character (U+1F600) across the cut.
        const std::string text = std::string(255, '1') + "\x95\x32\x82\x36" + "tail";
        gui::insertRow(&list, text);
        QCOMPARE(list.topLevelItem(0)->text(0), QString(255, u'1') + QChar(0x2026));
    }
};

QTEST_MAIN(ListViewTest)
#include "listview_test.moc"
