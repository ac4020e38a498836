// The overlay as the assembled window drives it: made only when turned on,
// fed by every change of the tally and the banner, switched from the tray
// menu and the window's right-click menu, remembered for the next start.
#include "app/mainwindow.h"
#include "gui/appsettings.h"
#include "gui/controls.h"
#include "gui/modalwatch.h"
#include "gui/program.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>

using overlay::OverlayState;

class OverlayControlTest : public QObject {
    Q_OBJECT

    cat::Game catGame_;
    text::Random random_;
    MainWindow* window_ = nullptr;

    template <class T = QWidget>
    T* control(const QString& name)
    {
        T* found = window_->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    void click(const QString& button) { QTest::mouseClick(control<QAbstractButton>(button), Qt::LeftButton); }

    const OverlayState& shown() { return window_->overlay().server()->state(); }

    // Turns the overlay on from the menu item and closes the address box.
    QString turnOnFromMenu()
    {
        QString message;
        gui::ModalWatch watch([&](QWidget* box) {
            message = gui::windowTexts(box);
            gui::pressButton(box, QStringLiteral("确定"));
        });
        window_->overlay().action().trigger();
        return message;
    }

private slots:
    void initTestCase()
    {
        // The settings file goes to a test folder, not the user's.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        QFile::remove(gui::AppSettings::defaultFile());
        window_ = new MainWindow(catGame_, random_, gui::tickCount);
    }

    void cleanup()
    {
        delete window_;
    }

    // Start-up pays nothing: no server until the host turns it on.
    void offUntilTurnedOn()
    {
        window_->overlay().restoreChoice();
        QVERIFY(!window_->overlay().server());
        QVERIFY(!window_->overlay().action().isChecked());
    }

    // The specified tray items keep their order and texts; the switch comes
    // after a separator, and is also in the window's own right-click menu.
    void switchPlaces()
    {
        const QList<QAction*> items = window_->findChild<QMenu*>(QStringLiteral("托盘菜单"))->actions();
        // The control item, then undo's separator and its two items, then the
        // PK round's, then the guide's.
        QCOMPARE(items.size(), 5 + 1 + 3 + 3 + 2);
        QCOMPARE(items[0]->text(), QStringLiteral("打开界面"));
        QCOMPARE(items[1]->text(), QStringLiteral("联系作者"));
        QCOMPARE(items[2]->text(), QStringLiteral("关闭程序"));
        QVERIFY(items[3]->isSeparator());
        QCOMPARE(items[4], &window_->overlay().action());
        QCOMPARE(window_->contextMenuPolicy(), Qt::ActionsContextMenu);
        QVERIFY(window_->actions().contains(&window_->overlay().action()));
    }

    void stateFollowsTheTally()
    {
        QVERIFY(window_->overlay().startForThisRun(0) != 0);
        QCOMPARE(shown().lollipop.name, QStringLiteral("棒棒糖队"));
        QCOMPARE(shown().duck.name, QStringLiteral("小黄鸭队"));
        QCOMPARE(shown().lollipop.total, QString());

        click("按钮7"); // 1314
        QTRY_COMPARE(shown().lollipop.total, "1314");
        control<QLineEdit>("编辑框9")->setText("1.5");
        click("按钮15");
        QTRY_COMPARE(shown().duck.total, "1.5");
        QCOMPARE(shown().gap, "1312.5");

        // The host's typing, as the text it types.
        QLineEdit* duck = control<QLineEdit>("编辑框2");
        duck->setFocus();
        duck->selectAll();
        QTest::keyClicks(duck, "abc");
        QTRY_COMPARE(shown().duck.total, "abc");

        control<QLineEdit>("编辑框11")->setText(QStringLiteral("恭喜中奖"));
        click("按钮16");
        QCOMPARE(shown().banner, QStringLiteral("恭喜中奖"));
        const quint64 push = shown().bannerPush;
        control<QLineEdit>("编辑框11")->setText(QStringLiteral("恭喜中奖"));
        click("按钮16");
        QVERIFY(shown().bannerPush > push); // the same message again starts over

        click("按钮1"); // reset
        QTRY_COMPARE(shown().lollipop.total, QString());
        QCOMPARE(shown().duck.total, QString());
        QCOMPARE(shown().banner, QString());
    }

    void clickReachesAnOpenPage()
    {
        const quint16 port = window_->overlay().startForThisRun(0);
        QWebSocket page;
        QStringList received;
        connect(&page, &QWebSocket::textMessageReceived, this, [&](const QString& m) { received << m; });
        page.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(port)));
        QTRY_COMPARE(received.size(), 1);
        click("按钮2");
        QTRY_COMPARE(received.size(), 2);
        QVERIFY(received.last().contains("\"total\":\"10\""));
    }

    // On from the menu: the address is shown and copied, and the choice and
    // port are remembered; the next start turns it on at the same port.
    void menuSwitchIsRemembered()
    {
        const QString message = turnOnFromMenu();
        QVERIFY(window_->overlay().server());
        const QString address = window_->overlay().server()->address();
        QVERIFY(message.contains(address));
        QCOMPARE(QApplication::clipboard()->text(), address);
        const quint16 port = window_->overlay().server()->port();
        delete window_;

        window_ = new MainWindow(catGame_, random_, gui::tickCount);
        window_->overlay().restoreChoice();
        QVERIFY(window_->overlay().server());
        QCOMPARE(window_->overlay().server()->port(), port);
        QVERIFY(window_->overlay().action().isChecked());

        window_->overlay().action().trigger(); // off
        QVERIFY(!window_->overlay().server());
        delete window_;
        window_ = new MainWindow(catGame_, random_, gui::tickCount);
        window_->overlay().restoreChoice();
        QVERIFY(!window_->overlay().server());
    }

    // The remembered port taken at the next start: the page moves to a free
    // one, and the host is shown the new address, which is remembered.
    void takenRememberedPortIsShownAndSaved()
    {
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost, 0));
        gui::AppSettings settings;
        QVERIFY(settings.setValue("overlay", "on"));
        QVERIFY(settings.setValue("overlayPort", QString::number(squatter.serverPort())));

        QString message;
        gui::ModalWatch watch([&](QWidget* box) {
            message = gui::windowTexts(box);
            gui::pressButton(box, QStringLiteral("确定"));
        });
        window_->overlay().restoreChoice();
        QVERIFY(window_->overlay().server());
        const quint16 port = window_->overlay().server()->port();
        QVERIFY(port != squatter.serverPort());
        QVERIFY(message.contains(window_->overlay().server()->address()));
        QCOMPARE(gui::AppSettings().value("overlayPort"), QString::number(port));
    }
};

QTEST_MAIN(OverlayControlTest)
#include "overlaycontrol_test.moc"
