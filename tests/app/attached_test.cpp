// The subsystems that hang off the main window outside the tally: the
// calculator field and the cat game opened from the games page.
#include "app/mainwindow.h"
#include "gui/program.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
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

    static QWidget* topUpNotice()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == QStringLiteral("温馨提示"))
                return w;
        return nullptr;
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
        window_->ui().按钮35->click();
        QCOMPARE(catWindows().size(), 1);
        QPointer<QWidget> cat = catWindows().first();
        QVERIFY(cat->isVisible());
        QVERIFY(!window_->isVisible());

        // Brought back (through the tray on a desktop), a second click makes no copy.
        window_->show();
        window_->ui().按钮35->click();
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
        window_->ui().按钮35->click();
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
        QTest::addColumn<int>("endsAfterMainWindow");
        QTest::addColumn<int>("endsAfterNotice");
        QTest::newRow("notice shown, main window closed") << true << false << 0 << 1;
        QTest::newRow("notice hidden, main window closed") << false << false << 1 << 1;
        QTest::newRow("main window in the tray, notice closed") << true << true << 0 << 0;
    }
    void topUpNoticeAndTheLastWindow()
    {
        QFETCH(bool, shown);
        QFETCH(bool, mainWindowInTray);
        QFETCH(int, endsAfterMainWindow);
        QFETCH(int, endsAfterNotice);
        Ui::MainWindow& ui = window_->ui();
        ui.单选框5->setChecked(true);
        ui.按钮29->click();
        QPointer<QWidget> notice = topUpNotice();
        QVERIFY(notice);
        if (shown) {
            ui.按钮30->click();
            QVERIFY(QTest::qWaitForWindowExposed(notice));
        }
        QSignalSpy ends(qApp, &QGuiApplication::lastWindowClosed);
        if (mainWindowInTray)
            window_->hide();
        else
            window_->close();
        QCOMPARE(ends.count(), endsAfterMainWindow);
        if (shown)
            notice->close();
        QCOMPARE(ends.count(), endsAfterNotice);
        delete notice.data();
    }
};

QTEST_MAIN(AttachedTest)
#include "attached_test.moc"
