// The subsystems that hang off the main window outside the tally: the
// calculator field and the cat game opened from the games page.
#include "app/mainwindow.h"
#include "games/topupnotice.h"
#include "gui/program.h"
#include "support/mainform.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <QTest>

class AttachedTest : public QObject {
    Q_OBJECT

    cat::Game catGame_;
    text::Random random_;
    MainWindow* window_ = nullptr;

    QList<QWidget*> catWindows() const
    {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == QStringLiteral("围猫游戏"))
                found << w;
        return found;
    }

    static TopUpNotice* topUpNotice()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* notice = dynamic_cast<TopUpNotice*>(w))
                return notice;
        return nullptr;
    }

    // Runs action inside the application's own loop, as the program does, and
    // tells whether it ended the program: the loop then quits by itself.
    static bool programEnds(const std::function<void()>& action)
    {
        QSignalSpy ends(qApp, &QGuiApplication::lastWindowClosed);
        QTimer stop;
        stop.setSingleShot(true);
        QObject::connect(&stop, &QTimer::timeout, qApp, [] { QCoreApplication::exit(0); });
        QTimer::singleShot(0, qApp, [&] {
            action();
            stop.start(200);
        });
        QApplication::exec();
        stop.stop();
        return ends.count() > 0;
    }

private slots:
    void init()
    {
        window_ = new MainWindow(catGame_, random_, gui::tickCount);
        window_->buildPanels();
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }
    void cleanup()
    {
        delete window_;
        qDeleteAll(catWindows());
    }

    void calculatorEvaluatesOnEnter()
    {
        QLineEdit* field = window_->ui().编辑框10;
        QCOMPARE(window_->ui().编辑框14->text(), QStringLiteral("*"));
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(field->text(), QString());
        QTest::keyClicks(field, "1314");
        QTest::keyClick(field, Qt::Key_Asterisk, Qt::ShiftModifier);
        QTest::keyClicks(field, "3");
        QTest::keyClick(field, Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClicks(field, "520");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), QStringLiteral("1314*3+520"));
        QCOMPARE(window_->ui().编辑框14->text(), QStringLiteral("4462"));
    }

    void catGameOpensOnceAndHidesTheMainWindow()
    {
        support::control<QPushButton>(window_, "按钮35")->click();
        QCOMPARE(catWindows().size(), 1);
        QPointer<QWidget> cat = catWindows().first();
        QVERIFY(cat->isVisible());
        QVERIFY(!window_->isVisible());

        // Brought back (through the tray on a desktop), a second click makes no copy.
        window_->show();
        support::control<QPushButton>(window_, "按钮35")->click();
        QCOMPARE(catWindows().size(), 1);
        QCOMPARE(catWindows().first(), cat.data());

        // Without a tray the main window must come back when the game closes.
        window_->hide();
        cat->close();
        QVERIFY(window_->isVisible());
    }

    // Closing the main window while the game is open leaves the game as the
    // window that ends the program.
    void openGameOutlivesTheMainWindow()
    {
        support::control<QPushButton>(window_, "按钮35")->click();
        QWidget* cat = catWindows().first();
        QVERIFY(!cat->testAttribute(Qt::WA_QuitOnClose));
        window_->show();
        window_->close();
        QVERIFY(cat->testAttribute(Qt::WA_QuitOnClose));
    }

    // A top-up notice in sight keeps the program running after the main
    // window closes, until it closes too; a hidden one does not. Closing a
    // notice while the main window waits in the tray never ends the program.
    void topUpNoticeAndTheLastWindow_data()
    {
        QTest::addColumn<bool>("shown");            // "确定充值" after the mode start
        QTest::addColumn<bool>("mainWindowInTray"); // hidden there instead of closed
        QTest::addColumn<bool>("endsWithMainWindow");
        QTest::addColumn<bool>("endsWithNotice");
        QTest::newRow("notice shown, main window closed") << true << false << false << true;
        QTest::newRow("notice hidden, main window closed") << false << false << true << false;
        QTest::newRow("main window in the tray, notice closed") << true << true << false << false;
    }
    void topUpNoticeAndTheLastWindow()
    {
        QFETCH(bool, shown);
        QFETCH(bool, mainWindowInTray);
        QFETCH(bool, endsWithMainWindow);
        QFETCH(bool, endsWithNotice);
        support::control<QRadioButton>(window_, "单选框5")->setChecked(true);
        support::control<QPushButton>(window_, "按钮29")->click();
        QPointer<TopUpNotice> notice = topUpNotice();
        QVERIFY(notice);
        if (shown) {
            support::control<QPushButton>(window_, "按钮30")->click();
            QVERIFY(notice->isVisible());
        }
        QCOMPARE(programEnds([&] { mainWindowInTray ? window_->hide() : (void)window_->close(); }), endsWithMainWindow);
        if (shown)
            QCOMPARE(programEnds([&] { notice->close(); }), endsWithNotice);
        delete notice.data();
    }
};

QTEST_MAIN(AttachedTest)
#include "attached_test.moc"
