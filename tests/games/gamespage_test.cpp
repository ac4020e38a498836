// The games page: a game beyond the page's own gets its button in the first
// free place of the page's grid, row by row, and none once the page is full;
// the page's own buttons never move.
#include "games/gamespage.h"

#include <QPushButton>
#include <QTest>

class GamesPageTest : public QObject {
    Q_OBJECT
private slots:
    void addedButtonsFillTheFreePlaces()
    {
        GamesPage page;
        page.show();
        const QList<QPushButton*> own = page.findChildren<QPushButton*>();
        QList<QRect> ownPlaces;
        for (const QPushButton* button : own)
            ownPlaces << button->geometry();

        // After 按钮35 on its row, then the rows below, down to the background's end.
        const QList<QRect> free{{97, 65, 75, 25},  {185, 65, 75, 25},  {10, 100, 75, 25}, {97, 100, 75, 25},
                                {185, 100, 75, 25}, {10, 135, 75, 25}, {97, 135, 75, 25}, {185, 135, 75, 25}};
        for (qsizetype i = 0; i < free.size(); ++i) {
            const QString name = QStringLiteral("按钮%1").arg(100 + i);
            QPushButton* button = page.addButton(name, QStringLiteral("游戏 %1").arg(i));
            QVERIFY2(button, qPrintable(name));
            QCOMPARE(button->geometry(), free[i]);
            QCOMPARE(page.findChild<QPushButton*>(name), button);
            QCOMPARE(button->text(), QStringLiteral("游戏 %1").arg(i));
            // Added to a page already shown, it shows at once.
            QVERIFY(button->isVisible());
        }

        QCOMPARE(page.addButton(QStringLiteral("按钮200"), QStringLiteral("多余")), nullptr);
        QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("按钮200")));
        for (qsizetype i = 0; i < own.size(); ++i)
            QCOMPARE(own[i]->geometry(), ownPlaces[i]);
    }
};

QTEST_MAIN(GamesPageTest)
#include "gamespage_test.moc"
