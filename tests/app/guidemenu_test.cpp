// "使用说明": the last item of both menus, after a separator; it opens the
// first copy of the guide that exists in the default browser (here a logger),
// and says so when there is none.
#include "app/mainwindow.h"
#include "gui/modalwatch.h"
#include "gui/program.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

class GuideMenuTest : public QObject {
    Q_OBJECT

public slots:
    // Receives the addresses the program asks the desktop to open.
    void openUrl(const QUrl& url) { opened << url; }

private:
    QList<QUrl> opened;
    QTemporaryDir folder;

    QString page(const QString& name, bool exists)
    {
        const QString path = folder.filePath(name + QStringLiteral("/index.html"));
        if (exists) {
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            file.open(QIODevice::WriteOnly);
        }
        return path;
    }

private slots:
    void init()
    {
        opened.clear();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    }

    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
    }

    void lastInBothMenusAfterASeparator()
    {
        cat::Game catGame;
        text::Random random;
        MainWindow window(catGame, random, gui::tickCount);
        QAction* guide = &window.guide().action();
        QCOMPARE(guide->text(), QStringLiteral("使用说明"));

        const QList<QAction*> tray = window.findChild<QMenu*>(QStringLiteral("托盘菜单"))->actions();
        QCOMPARE(tray.last(), guide);
        QVERIFY(tray[tray.size() - 2]->isSeparator());

        const QList<QAction*> rightClick = window.actions();
        QCOMPARE(window.contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(rightClick.last(), guide);
        QVERIFY(rightClick[rightClick.size() - 2]->isSeparator());
    }

    void opensTheFirstCopyThatExists_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("built");
        QTest::addColumn<QString>("expected");
        QTest::newRow("installed copy preferred") << true << true << "installed";
        QTest::newRow("only the build's copy") << false << true << "built";
        QTest::newRow("only the installed copy") << true << false << "installed";
    }

    void opensTheFirstCopyThatExists()
    {
        QFETCH(bool, installed);
        QFETCH(bool, built);
        QFETCH(QString, expected);
        QWidget window;
        QMenu tray;
        GuideMenu guide(window, tray, {page("installed", installed), page("built", built)});

        guide.action().trigger();
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened[0].isLocalFile());
        QCOMPARE(QFileInfo(opened[0].toLocalFile()).canonicalFilePath(),
                 QFileInfo(page(expected, true)).canonicalFilePath());
    }

    // A folder where the page should be is no page.
    void noCopyOpensNothingAndSaysSo()
    {
        QWidget window;
        QMenu tray;
        QDir().mkpath(folder.filePath(QStringLiteral("folder/index.html")));
        GuideMenu guide(window, tray, {page("installed", false), folder.filePath(QStringLiteral("folder/index.html"))});

        QString message;
        gui::ModalWatch watch([&](QWidget* box) {
            message = gui::windowTexts(box);
            gui::pressButton(box, QStringLiteral("确定"));
        });
        guide.action().trigger();
        QVERIFY(opened.isEmpty());
        QVERIFY2(message.contains(QStringLiteral("找不到使用说明")), qPrintable(message));
    }

    // The program's own places: the installed copy beside the program, then
    // this build's, which the build has made.
    void placesOfTheProgram()
    {
        const QStringList places = guidePlaces();
        QCOMPARE(places.size(), 2);
        QVERIFY(places[0].endsWith(QStringLiteral("/../share/doc/vorlix/guide/index.html")));
        QVERIFY2(QFileInfo(places[1]).isFile(), qPrintable(places[1]));
    }
};

QTEST_MAIN(GuideMenuTest)
#include "guidemenu_test.moc"
