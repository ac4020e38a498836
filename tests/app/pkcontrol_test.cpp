// The PK round in the assembled window: its two items after the others in
// both menus, nothing made until first used, a round run from the PK window
// ending with its result on the banner (the host's banner text kept) and a
// line in the record window, and the lock on adds after the end.
#include "app/mainwindow.h"
#include "gui/appsettings.h"
#include "gui/controls.h"
#include "gui/program.h"
#include "pk/pkmatch.h"
#include "pk/roundrecord.h"
#include "support/mainform.h"
#include "support/modal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTreeWidget>

class PkControlTest : public QObject {
    Q_OBJECT

    cat::Game catGame_;
    text::Random random_;
    MainWindow* window_ = nullptr;

    template <class T = QWidget>
    T* find(QWidget* in, const QString& name) { return support::control<T>(in, name); }
    void click(QWidget* in, const QString& button) { QTest::mouseClick(find<QAbstractButton>(in, button), Qt::LeftButton); }

    // Opens the PK window from the menu item and starts a round of the typed length.
    QWidget* startRound(const QString& typedLength)
    {
        window_->pk().timerAction().trigger();
        QWidget* pk = window_->pk().pkWindow();
        auto* length = find<QComboBox>(pk, QStringLiteral("pkLength"));
        // As an input method hands it over: the whole text at once.
        length->lineEdit()->setText(typedLength);
        click(pk, QStringLiteral("pkStartPause"));
        return pk;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        for (const QString& file : {gui::AppSettings::defaultFile(), RoundRecord::defaultFile(), PkMatch::defaultStateFile()})
            QFile::remove(file);
        window_ = new MainWindow(catGame_, random_, gui::tickCount);
        window_->show();
    }

    void cleanup() { delete window_; }

    void itemsFollowTheOthers()
    {
        const QList<QAction*> tray = window_->findChild<QMenu*>(QStringLiteral("托盘菜单"))->actions();
        // After the overlay's four items, the control item and undo's three;
        // the guide's separator and item follow.
        QCOMPARE(tray.size(), 17);
        QCOMPARE(tray[4], &window_->overlay().action());
        QVERIFY(tray[12]->isSeparator());
        QCOMPARE(tray[13]->text(), QStringLiteral("PK 计时…"));
        QCOMPARE(tray[14]->text(), QStringLiteral("PK 记录…"));
        const QList<QAction*> own = window_->actions();
        QCOMPARE(own[own.size() - 4], &window_->pk().timerAction());
        QCOMPARE(own[own.size() - 3], &window_->pk().recordAction());
        QVERIFY(own[own.size() - 5]->isSeparator());
        QVERIFY(!window_->pk().pkWindow());
        QVERIFY(!window_->pk().recordWindow());
        QVERIFY(!QFile::exists(RoundRecord::defaultFile()));
    }

    void roundFromTheWindowEndsOnTheBanner()
    {
        find<QLineEdit>(window_, QStringLiteral("编辑框11"))->setText(QStringLiteral("主播正在打的字"));
        click(window_, QStringLiteral("按钮7")); // 棒棒糖队 1314
        window_->move(0, 0); // room on the right of the small offscreen screen
        QWidget* pk = startRound(QStringLiteral("０：１０")); // as a Chinese input method types it
        QCOMPARE(window_->pk().match().phase(), pk::Phase::Running);
        QCOMPARE(window_->pk().match().view().lengthSeconds, 10);
        QCOMPARE(find<QLabel>(pk, QStringLiteral("pkClock"))->text(), QStringLiteral("0:10"));
        QCOMPARE(find<QPushButton>(pk, QStringLiteral("pkStartPause"))->text(), QStringLiteral("暂停"));
        QVERIFY(pk->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(pk->geometry().left() > window_->geometry().right());
        // The signal the sound option plays is part of the program.
        QVERIFY(QFile::exists(QStringLiteral(":/pk/beep.wav")));

        click(pk, QStringLiteral("pkEnd"));
        const QString result = QStringLiteral("本轮PK结束：棒棒糖队 胜！1314 比 0");
        QCOMPARE(gui::decode(window_->banner().message()), result);
        QCOMPARE(find<QLineEdit>(window_, QStringLiteral("编辑框11"))->text(), QStringLiteral("主播正在打的字"));
        QCOMPARE(find<QLabel>(pk, QStringLiteral("pkMessage"))->text(), result);
        QCOMPARE(find<QPushButton>(pk, QStringLiteral("pkStartPause"))->text(), QStringLiteral("开始"));

        window_->pk().recordAction().trigger();
        auto* list = find<QTreeWidget>(window_->pk().recordWindow(), QStringLiteral("pkRecordList"));
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(7), QStringLiteral("棒棒糖队"));
        // The next round's line comes first.
        startRound(QStringLiteral("3"));
        click(window_, QStringLiteral("按钮14")); // 小黄鸭队 1314
        click(window_, QStringLiteral("按钮13")); // 521
        click(pk, QStringLiteral("pkEnd"));
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(7), QStringLiteral("小黄鸭队"));
        QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("3:00"));
    }

    void badLengthIsNamedAndNothingStarts()
    {
        QWidget* pk = startRound(QStringLiteral("0:09"));
        QCOMPARE(window_->pk().match().phase(), pk::Phase::Ready);
        QVERIFY(find<QLabel>(pk, QStringLiteral("pkMessage"))->text().contains(QStringLiteral("0:10 到 99:59")));
        QCOMPARE(find<QComboBox>(pk, QStringLiteral("pkLength"))->currentText(), QStringLiteral("5:00"));
    }

    void lockHoldsAddsUntilTheNextStart()
    {
        window_->pk().timerAction().trigger();
        QWidget* pk = window_->pk().pkWindow();
        find<QCheckBox>(pk, QStringLiteral("pkLock"))->setChecked(true);
        QCOMPARE(gui::AppSettings().value(QStringLiteral("pkLockAfterEnd")), QStringLiteral("on"));
        click(pk, QStringLiteral("pkStartPause"));
        click(window_, QStringLiteral("按钮2"));
        click(pk, QStringLiteral("pkEnd"));

        support::AnswerModals answer;
        click(window_, QStringLiteral("按钮3"));
        find<QLineEdit>(window_, QStringLiteral("编辑框9"))->setText(QStringLiteral("5"));
        click(window_, QStringLiteral("按钮15"));
        QCOMPARE(answer.count(), 1);
        QVERIFY(answer.shown().front().texts.contains(QStringLiteral("加分已锁定")));
        QCOMPARE(find<QLineEdit>(window_, QStringLiteral("编辑框1"))->text(), QStringLiteral("10"));
        QCOMPARE(find<QLineEdit>(window_, QStringLiteral("编辑框2"))->text(), QString());
        QCOMPARE(find<QLineEdit>(window_, QStringLiteral("编辑框9"))->text(), QStringLiteral("5"));

        click(pk, QStringLiteral("pkStartPause"));
        click(window_, QStringLiteral("按钮15"));
        QCOMPARE(find<QLineEdit>(window_, QStringLiteral("编辑框2"))->text(), QStringLiteral("5"));
        QCOMPARE(answer.count(), 1);
    }

    // Closing the program ends the round under way, recorded.
    void closingEndsTheRoundUnderWay()
    {
        startRound(QStringLiteral("5:00"));
        QVERIFY(QFile::exists(PkMatch::defaultStateFile()));
        delete window_;
        window_ = nullptr;
        QVERIFY(!QFile::exists(PkMatch::defaultStateFile()));
        QCOMPARE(RoundRecord().lines().size(), 1);
    }
};

QTEST_MAIN(PkControlTest)
#include "pkcontrol_test.moc"
