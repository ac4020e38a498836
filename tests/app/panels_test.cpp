// The overlay panels: built from the panel table at the settings panel's first
// opening, what each panel button shows or hides, the caption and tip of
// 按钮20, and the lower rows staying reachable under any panel.
#include "app/mainwindow.h"
#include "gui/program.h"
#include "support/mainform.h"
#include "tally/tray.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include <utility>
#include <vector>

class PanelsTest : public QObject {
    Q_OBJECT
public slots:
    // Receives the addresses the program asks the desktop to open.
    void openUrl(const QUrl& url) { opened_ << url; }

private:
    QList<QUrl> opened_;

    cat::Game catGame_;
    text::Random random_;
    MainWindow* window_ = nullptr;

    QWidget* control(const QString& name)
    {
        return support::control(window_, name);
    }

    QStringList visiblePanels()
    {
        QStringList shown;
        for (const char* panel : {"选择夹1", "选择夹2", "选择夹3", "选择夹4", "分组框19"})
            if (control(panel)->isVisible())
                shown << panel;
        return shown;
    }

private slots:
    void init()
    {
        window_ = new MainWindow(catGame_, random_, gui::tickCount);
        window_->buildPanels();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
    void cleanup()
    {
        delete window_;
    }

    void builtWhenSettingsFirstOpen()
    {
        const QStringList panels{"选择夹1", "选择夹2", "选择夹3", "选择夹4", "分组框19"};
        MainWindow window(catGame_, random_, gui::tickCount);
        window.show();
        for (const QString& panel : panels)
            QVERIFY2(!window.findChild<QWidget*>(panel), qPrintable(panel));
        const QList<QWidget*> formControls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);

        support::control<QPushButton>(&window, "按钮20")->click();
        // One panel a row, above every control of the window, in the order
        // they stack in; the program's panels first, any added later above them.
        const QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(children.size(), formControls.size() + qsizetype(panelRows().size()));
        QCOMPARE(children.mid(0, formControls.size()), formControls);
        for (qsizetype i = 0; i < panels.size(); ++i)
            QCOMPARE(children[formControls.size() + i]->objectName(), panels[i]);
        QVERIFY(support::control(&window, "选择夹1")->isVisible());
        QCOMPARE(support::control(&window, "编辑框16")->font(), window.font());
        // Every button a row names is there to connect.
        for (const PanelRow& row : panelRows()) {
            for (const char16_t* button : {row.opening, row.closing}) {
                if (button)
                    QVERIFY2(window.findChild<QPushButton*>(QString::fromUtf16(button)), qPrintable(QString::fromUtf16(button)));
            }
        }

        // The panels' buttons work once built; building twice changes nothing.
        window.buildPanels();
        support::control<QPushButton>(&window, "按钮21")->click();
        QVERIFY(support::control(&window, "选择夹2")->isVisible());
        QCOMPARE(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly), children);
    }

    // A game added to the games page: its row names the opening button and
    // its caption, the page makes the button in its first free place, the
    // button shows the panel and 关闭设置 hides it again. Over the settings
    // panel alone, so the places do not hang on the program's other rows.
    void addedGameOpensFromTheGamesPage()
    {
        std::vector<PanelRow> rows{panelRows().front()};
        const auto plainPanel = [](PanelNeeds& needs) -> QWidget* {
            auto* panel = new QFrame(&needs.window);
            panel->setObjectName(QStringLiteral("面板%1").arg(needs.built.size()));
            panel->hide();
            return panel;
        };
        const qsizetype first = rows.size();
        rows.push_back({.place = {2, 0}, .opening = u"按钮甲", .openingCaption = u"转 盘", .build = plainPanel});
        rows.push_back({.place = {2, 0}, .opening = u"按钮乙", .openingCaption = u"抽 签", .build = plainPanel});
        MainWindow window(catGame_, random_, gui::tickCount);
        window.buildPanels(rows);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        support::control<QPushButton>(&window, "按钮20")->click();
        support::control<QTabBar>(&window, "选择夹1标签")->setCurrentIndex(3);

        QWidget* page = support::control(&window, "小游戏页");
        const QList<std::pair<const char*, QRect>> places{
            {"按钮21", {10, 30, 75, 25}}, {"按钮28", {97, 30, 75, 25}}, {"按钮32", {185, 30, 75, 25}},
            {"按钮35", {10, 65, 75, 25}}, {"按钮甲", {97, 65, 75, 25}}, {"按钮乙", {185, 65, 75, 25}}};
        for (const auto& [name, place] : places) {
            auto* button = support::control<QPushButton>(page, name);
            QCOMPARE(button->geometry(), place);
            QVERIFY2(button->isVisible(), name);
        }
        QCOMPARE(support::control<QPushButton>(page, "按钮甲")->text(), QStringLiteral("转 盘"));

        QWidget* added = support::control(&window, QStringLiteral("面板%1").arg(first));
        QWidget* other = support::control(&window, QStringLiteral("面板%1").arg(first + 1));
        QTest::mouseClick(support::control(page, "按钮甲"), Qt::LeftButton);
        QVERIFY(added->isVisible());
        QVERIFY(!other->isVisible());
        QCOMPARE(added->pos(), QPoint(2, 0));
        support::control<QPushButton>(&window, "按钮20")->click();
        QVERIFY(!added->isVisible());
    }

    // Each step clicks the named button; "show X" stands for another part of the
    // program showing panel X (the guessing game shows 选择夹3 over the level
    // panel), and "caption X" for a program-set caption of 按钮20.
    void switching_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("panels");
        QTest::addColumn<QString>("caption");

        const QString more = QStringLiteral("更多设置");
        const QString close = QStringLiteral("关闭设置");
        QTest::newRow("nothing at start") << QStringList{} << QStringList{} << more;
        QTest::newRow("更多设置 opens settings") << QStringList{"按钮20"} << QStringList{"选择夹1"} << close;
        QTest::newRow("关闭设置 returns to the tally")
            << QStringList{"按钮20", "按钮20"} << QStringList{} << more;
        QTest::newRow("dice survives 关闭设置")
            << QStringList{"按钮20", "按钮32", "按钮20"} << QStringList{"分组框19"} << more;
        QTest::newRow("dice 退出 leaves settings open")
            << QStringList{"按钮20", "按钮32", "按钮34"} << QStringList{"选择夹1"} << close;
        QTest::newRow("dice reopened after the tally")
            << QStringList{"按钮20", "按钮32", "按钮20", "按钮20", "按钮34"} << QStringList{"选择夹1"} << close;
        QTest::newRow("level over settings")
            << QStringList{"按钮20", "按钮21"} << QStringList{"选择夹1", "选择夹2"} << close;
        QTest::newRow("关闭设置 closes level and settings")
            << QStringList{"按钮20", "按钮21", "按钮20"} << QStringList{} << more;
        QTest::newRow("退出游戏 closes level and settings")
            << QStringList{"按钮20", "按钮21", "按钮23"} << QStringList{} << more;
        QTest::newRow("退出游戏 during a game closes the guess panel too")
            << QStringList{"按钮20", "按钮21", "show 选择夹3", "按钮23"} << QStringList{} << more;
        QTest::newRow("退出游戏 leaves the dice")
            << QStringList{"按钮20", "按钮21", "按钮32", "按钮23"} << QStringList{"分组框19"} << more;
        QTest::newRow("prank over settings")
            << QStringList{"按钮20", "按钮28"} << QStringList{"选择夹1", "选择夹4"} << close;
        QTest::newRow("回 头 是 岸 hides only the prank")
            << QStringList{"按钮20", "按钮21", "按钮28", "按钮31"} << QStringList{"选择夹1", "选择夹2"} << close;
        QTest::newRow("关闭设置 closes the prank")
            << QStringList{"按钮20", "按钮28", "按钮20"} << QStringList{} << more;
        QTest::newRow("every panel at once")
            << QStringList{"按钮20", "按钮21", "show 选择夹3", "按钮28", "按钮32"}
            << QStringList{"选择夹1", "选择夹2", "选择夹3", "选择夹4", "分组框19"} << close;
        // The caption decides alone and exactly: anything but "更多设置" closes.
        QTest::newRow("caption with a trailing space closes")
            << QStringList{"按钮20", "按钮21", "caption 更多设置 ", "按钮20"} << QStringList{} << more;
        QTest::newRow("empty caption closes") << QStringList{"caption ", "按钮20"} << QStringList{} << more;
    }
    void switching()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, panels);
        QFETCH(QString, caption);
        auto* settingsButton = qobject_cast<QPushButton*>(control("按钮20"));
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("show ")))
                control(step.mid(5))->show();
            else if (step.startsWith(QLatin1String("caption ")))
                settingsButton->setText(step.mid(8));
            else
                qobject_cast<QPushButton*>(control(step))->click();
        }
        QCOMPARE(visiblePanels(), panels);
        QCOMPARE(settingsButton->text(), caption);
        const QString tip = caption == QStringLiteral("更多设置") ? QStringLiteral("点击打开更多设置，各种小游戏尽在其中")
                                                               : QStringLiteral("再次点击即可恢复Vorlix主界面");
        QCOMPARE(settingsButton->toolTip(), tip);
    }

    // The contact page's portrait opens the author's address, as the tray's item does.
    void portraitOpensTheContact()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        QTest::mouseClick(control("按钮20"), Qt::LeftButton);
        support::control<QTabBar>(window_, "选择夹1标签")->setCurrentIndex(2);
        QTest::mouseClick(control("图形按钮1"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(opened_, QList<QUrl>{QUrl(QString::fromLatin1(contactAddress))});
    }

    // The games page's buttons are reached by a real click on the shown page.
    void gamesPageByMouse()
    {
        QTest::mouseClick(control("按钮20"), Qt::LeftButton);
        QCOMPARE(visiblePanels(), QStringList{"选择夹1"});
        support::control<QTabBar>(window_, "选择夹1标签")->setCurrentIndex(3);
        QTest::mouseClick(control("按钮32"), Qt::LeftButton);
        QCOMPARE(visiblePanels(), (QStringList{"选择夹1", "分组框19"}));
        // The dice panel's "退出" sits on the cover and is clickable there.
        QWidget* exit = control("按钮34");
        QCOMPARE(window_->childAt(exit->mapTo(window_, exit->rect().center())), exit);
        QTest::mouseClick(exit, Qt::LeftButton);
        QCOMPARE(visiblePanels(), QStringList{"选择夹1"});
    }

    // Closing a panel from one of its own buttons leaves the keyboard focus on
    // 按钮20, not on a total selected for overtyping.
    void focusAfterClosing_data()
    {
        QTest::addColumn<QStringList>("opening");
        QTest::addColumn<QString>("closing");
        QTest::newRow("退出游戏") << QStringList{"按钮20", "按钮21"} << "按钮23";
        QTest::newRow("回 头 是 岸") << QStringList{"按钮20", "按钮28"} << "按钮31";
        QTest::newRow("dice 退出") << QStringList{"按钮20", "按钮32"} << "按钮34";
    }
    void focusAfterClosing()
    {
        QFETCH(QStringList, opening);
        QFETCH(QString, closing);
        QApplication::setActiveWindow(window_);
        QVERIFY(QTest::qWaitForWindowActive(window_));
        support::control<QTabBar>(window_, "选择夹1标签")->setCurrentIndex(3);
        for (const QString& name : opening)
            qobject_cast<QPushButton*>(control(name))->click();
        control(closing)->setFocus();
        QCOMPARE(QApplication::focusWidget(), control(closing));
        QTest::keyClick(control(closing), Qt::Key_Space);
        QVERIFY(!control(closing)->isVisible());
        QCOMPARE(QApplication::focusWidget(), control("按钮20"));
    }

    // A quick add clicked while the dice panel covers the totals changes them
    // underneath; hiding and showing the whole window keeps the panels.
    void tallyUnderPanels()
    {
        QTest::mouseClick(control("按钮20"), Qt::LeftButton);
        support::control<QTabBar>(window_, "选择夹1标签")->setCurrentIndex(3);
        QTest::mouseClick(control("按钮32"), Qt::LeftButton);
        QTest::mouseClick(control("按钮2"), Qt::LeftButton);
        QTest::mouseClick(control("按钮14"), Qt::LeftButton);
        window_->hide();
        window_->show();
        QCOMPARE(visiblePanels(), (QStringList{"选择夹1", "分组框19"}));
        QTest::mouseClick(control("按钮34"), Qt::LeftButton);
        QTest::mouseClick(control("按钮20"), Qt::LeftButton);
        QCOMPARE(visiblePanels(), QStringList{});
        QCOMPARE(window_->ui().编辑框1->text(), QStringLiteral("10"));
        QCOMPARE(window_->ui().编辑框2->text(), QStringLiteral("1314"));
    }

    // No panel reaches the quick-add rows, the banner input, the label inputs,
    // the calculator field or 按钮20.
    void lowerControlsUncovered()
    {
        QList<QWidget*> panels;
        for (const char* panel : {"选择夹1", "选择夹2", "选择夹3", "选择夹4", "分组框19"}) {
            panels << control(panel);
            panels.last()->show();
        }
        const char* lower[] = {"按钮2", "按钮3", "按钮4", "按钮5", "按钮6", "按钮7", "编辑框8", "按钮8",
                               "按钮9", "按钮10", "按钮11", "按钮12", "按钮13", "按钮14", "编辑框9", "按钮15",
                               "编辑框11", "按钮16", "编辑框12", "编辑框13", "按钮17", "编辑框10", "编辑框14", "按钮20"};
        for (const char* name : lower) {
            QWidget* w = control(name);
            for (const QPoint& corner : {w->rect().topLeft(), w->rect().bottomRight()}) {
                QWidget* hit = window_->childAt(w->mapTo(window_, corner));
                for (QWidget* panel : panels)
                    QVERIFY2(hit != panel && !panel->isAncestorOf(hit), name);
            }
            QWidget* hit = window_->childAt(w->mapTo(window_, w->rect().center()));
            QVERIFY2(hit == w || w->isAncestorOf(hit), name);
        }
    }
};

QTEST_MAIN(PanelsTest)
#include "panels_test.moc"
