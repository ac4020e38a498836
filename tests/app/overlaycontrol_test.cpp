// The overlay as the assembled window drives it: made only when turned on,
// fed by every change of the tally, the banner, the games, the host's colours
// and the hide and swap items, switched from the tray menu and the window's
// right-click menu, remembered for the next start.
#include "app/mainwindow.h"
#include "app/overlaysettings.h"
#include "gui/appsettings.h"
#include "gui/controls.h"
#include "gui/modalwatch.h"
#include "gui/program.h"
#include "pk/pkmatch.h"
#include "pk/roundrecord.h"
#include "support/mainform.h"
#include "support/modal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequenceEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

using overlay::OverlayState;

class OverlayControlTest : public QObject {
    Q_OBJECT

    cat::Game catGame_;
    text::Random random_;
    MainWindow* window_ = nullptr;

    template <class T = QWidget>
    T* control(const QString& name) { return support::control<T>(window_, name); }

    void click(const QString& button) { QTest::mouseClick(control<QAbstractButton>(button), Qt::LeftButton); }

    const OverlayState& shown() { return window_->overlay().server()->state(); }

    // An open page's connection: the state it received last, as it parses it.
    struct Page {
        QWebSocket socket;
        QJsonObject last;
        int received = 0;

        explicit Page(quint16 port)
        {
            QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& message) {
                last = QJsonDocument::fromJson(message.toUtf8()).object();
                ++received;
            });
            socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(port)));
        }
    };

    // Whether actual holds everything expected holds (objects by key, arrays
    // item by item), so a row names only what its change is about.
    static bool holds(const QJsonValue& actual, const QJsonValue& expected)
    {
        if (expected.isObject()) {
            const QJsonObject want = expected.toObject();
            for (auto it = want.begin(); it != want.end(); ++it) {
                if (!actual.isObject() || !holds(actual.toObject().value(it.key()), it.value()))
                    return false;
            }
            return true;
        }
        if (expected.isArray()) {
            const QJsonArray want = expected.toArray();
            if (!actual.isArray() || actual.toArray().size() != want.size())
                return false;
            for (qsizetype i = 0; i < want.size(); ++i) {
                if (!holds(actual.toArray().at(i), want.at(i)))
                    return false;
            }
            return true;
        }
        return actual == expected;
    }

    // The changes a host makes, by name, as the host makes them.
    void change(const QString& name)
    {
        Ui::MainWindow& ui = window_->ui();
        OverlayControl& overlay = window_->overlay();
        if (name == "quick add") {
            click("按钮7"); // 1314 for the lollipop team
        } else if (name == "custom add in the 万") {
            gui::setText(ui.编辑框9, "123456");
            click("按钮15");
        } else if (name == "typed text") {
            QLineEdit* duck = control<QLineEdit>("编辑框2");
            duck->setFocus();
            QTest::keyClicks(duck, "abc");
        } else if (name == "reset") {
            click("按钮7");
            click("按钮1");
        } else if (name == "team names") {
            gui::setText(ui.编辑框12, gui::bytes(u"红队"));
            gui::setText(ui.编辑框13, gui::bytes(u"蓝队"));
            click("按钮17");
        } else if (name == "colour") {
            overlay.setColour(OverlayControl::Duck, QColor(0, 200, 80));
        } else if (name == "hide") {
            overlay.hideAction().trigger();
        } else if (name == "swap") {
            overlay.swapAction().trigger();
        } else if (name == "banner") {
            gui::setText(ui.编辑框11, gui::bytes(u"欢迎"));
            click("按钮16");
        } else if (name == "prize draw") {
            support::AnswerModals answer;
            click("按钮19");
        } else if (name == "dice") {
            window_->buildPanels();
            click("按钮33");
        } else if (name == "wrong guess") {
            window_->buildPanels();
            control<QRadioButton>("单选框4")->click();
            gui::setText(control("编辑框4"), "5");
            gui::setText(control("编辑框3"), "5");
            click("按钮24");
            gui::setText(control("编辑框16"), "3");
            click("按钮27");
        } else {
            QFAIL(qPrintable("no change " + name));
        }
    }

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
        QDir(gui::AppSettings::defaultFile()).removeRecursively();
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
        // The switch, the control item beside it and the overlay's other
        // three, then undo's separator and its two items, then the PK round's,
        // then the guide's.
        QCOMPARE(items.size(), 5 + 1 + 3 + 3 + 3 + 2);
        QCOMPARE(items[0]->text(), QStringLiteral("打开界面"));
        QCOMPARE(items[1]->text(), QStringLiteral("联系作者"));
        QCOMPARE(items[2]->text(), QStringLiteral("关闭程序"));
        QVERIFY(items[3]->isSeparator());
        OverlayControl& overlay = window_->overlay();
        const QList<QAction*> ours{&overlay.action(), &overlay.hideAction(), &overlay.swapAction(),
                                   &overlay.settingsAction()};
        QCOMPARE(items[4], ours[0]);
        QCOMPARE(items[5]->objectName(), QStringLiteral("remoteControl"));
        QCOMPARE(items.mid(6, 3), ours.mid(1));
        QCOMPARE(window_->contextMenuPolicy(), Qt::ActionsContextMenu);
        for (QAction* item : ours)
            QVERIFY(window_->actions().contains(item));
        // Hide and swap act on the page: only while it is on.
        QVERIFY(!overlay.hideAction().isEnabled());
        QVERIFY(!overlay.swapAction().isEnabled());
        overlay.startForThisRun(0);
        QVERIFY(overlay.hideAction().isEnabled());
        QVERIFY(overlay.swapAction().isEnabled());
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

    // What the page receives after each kind of change.
    void pageStateAfterEachChange_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("quick add: text, short form, amount")
            << "quick add"
            << QByteArray("{'teams':[{'name':'棒棒糖队','total':'1314','shown':'1314','amount':1314}, {'total':'','shown':'0','amount':0}]}");
        QTest::newRow("a total in the 万, cut to one decimal; the gap's size at once")
            << "custom add in the 万"
            << QByteArray("{'teams':[{},{'total':'123456','shown':'12.3万','amount':123456}], 'gap':'-123456','gapShown':'12.3万'}");
        QTest::newRow("typed text counts 0 for viewers")
            << "typed text" << QByteArray("{'teams':[{},{'total':'abc','shown':'0','amount':0}]}");
        QTest::newRow("reset: 0, not blank")
            << "reset" << QByteArray("{'teams':[{'total':'','shown':'0'},{'total':'','shown':'0'}]}");
        QTest::newRow("team names from the tally")
            << "team names" << QByteArray("{'teams':[{'name':'红队'},{'name':'蓝队'}]}");
        QTest::newRow("team colour")
            << "colour" << QByteArray("{'teams':[{'colour':'#ff0000'},{'colour':'#00c850'}]}");
        QTest::newRow("hide") << "hide" << QByteArray("{'hidden':true,'swapped':false}");
        QTest::newRow("swap") << "swap" << QByteArray("{'hidden':false,'swapped':true}");
        QTest::newRow("banner") << "banner" << QByteArray("{'banner':'欢迎','card':null,'round':null}");
        QTest::newRow("prize draw card") << "prize draw" << QByteArray("{'card':{'kind':'prize','number':1}}");
        QTest::newRow("dice card with the faces") << "dice" << QByteArray("{'card':{'kind':'dice','title':'掷骰子'}}");
        QTest::newRow("guess verdict card")
            << "wrong guess" << QByteArray("{'card':{'kind':'guess','title':'猜数字','text':'3 小了'}}");
    }
    void pageStateAfterEachChange()
    {
        QFETCH(QString, change);
        QFETCH(QByteArray, expected);
        const quint16 port = window_->overlay().startForThisRun(0);
        QVERIFY(port != 0);
        Page page(port);
        QTRY_COMPARE(page.received, 1);
        this->change(change);
        QJsonParseError error;
        // The rows quote with ' for readability.
        const QJsonObject want = QJsonDocument::fromJson(expected.replace('\'', '"'), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QTRY_VERIFY2(holds(page.last, want), QJsonDocument(page.last).toJson(QJsonDocument::Compact));
    }

    // The dice card carries the faces the panel shows and says their sum.
    void diceCardMatchesThePanel()
    {
        QVERIFY(window_->overlay().startForThisRun(0) != 0);
        change("dice");
        const std::optional<overlay::Card> card = shown().card;
        QVERIFY(card);
        const int sum = card->dice[0] + card->dice[1] + card->dice[2];
        for (int face : card->dice)
            QVERIFY(face >= 1 && face <= 6);
        QCOMPARE(card->text, QStringLiteral("共 %1 点").arg(sum));
        // The same throw again is a new card for the page.
        const quint64 first = card->number;
        click("按钮33");
        QVERIFY(shown().card->number > first);
    }

    // Colours picked in the settings window reach the page while the host
    // tries them, go back when the picker is cancelled, and are remembered.
    void settingsWindowColoursAndKeys()
    {
        OverlayControl& overlay = window_->overlay();
        QVERIFY(overlay.startForThisRun(0) != 0);
        overlay.settingsAction().trigger();
        OverlaySettings* settings = overlay.settingsWindow();
        QVERIFY(settings && settings->window().isVisible());

        settings->pickColour(OverlayControl::Lollipop);
        QVERIFY(settings->picker());
        settings->picker()->setCurrentColor(QColor(10, 20, 30));
        QCOMPARE(shown().lollipop.colour, "#0a141e");
        settings->picker()->reject();
        QCOMPARE(shown().lollipop.colour, "#ff0000");

        settings->pickColour(OverlayControl::Duck);
        settings->picker()->setCurrentColor(QColor(250, 200, 0));
        settings->picker()->accept();
        QCOMPARE(shown().duck.colour, "#fac800");

        auto* hideKeys = settings->window().findChild<QKeySequenceEdit*>("hideKeys");
        hideKeys->setKeySequence(QKeySequence("Ctrl+Alt+F9"));
        emit hideKeys->editingFinished();

        delete window_;
        window_ = new MainWindow(catGame_, random_, gui::tickCount);
        QVERIFY(window_->overlay().startForThisRun(0) != 0);
        QCOMPARE(shown().duck.colour, "#fac800");
        QCOMPARE(shown().lollipop.colour, "#ff0000");
        QCOMPARE(window_->overlay().hideKeys(), QKeySequence("Ctrl+Alt+F9"));
        QCOMPARE(window_->overlay().swapKeys(), QKeySequence("Ctrl+Alt+X"));
    }

    // Colours only tried in the picker are not written; a chosen colour that
    // cannot be written is reported once, and still shown.
    void colourNotSavedIsReported()
    {
        OverlayControl& overlay = window_->overlay();
        QVERIFY(overlay.startForThisRun(0) != 0);
        overlay.settingsAction().trigger();
        OverlaySettings* settings = overlay.settingsWindow();
        settings->pickColour(OverlayControl::Duck);
        settings->picker()->setCurrentColor(QColor(1, 2, 3));
        QVERIFY(gui::AppSettings().value("overlayColourDuck").isEmpty());

        // A folder where the settings file goes: no save can replace it.
        QFile::remove(gui::AppSettings::defaultFile());
        QVERIFY(QDir().mkpath(gui::AppSettings::defaultFile()));
        QStringList messages;
        gui::ModalWatch watch([&](QWidget* box) {
            messages << gui::windowTexts(box);
            gui::pressButton(box, QStringLiteral("确定"));
        });
        settings->picker()->accept();
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY(messages[0].contains(QStringLiteral("设置无法保存到")));
        QCOMPARE(shown().duck.colour, "#010203");
    }

    // The window's own keys hide and swap the page; swapping is remembered.
    void keysHideAndSwap()
    {
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QVERIFY(window_->overlay().startForThisRun(0) != 0);
        QTest::keyClick(window_, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(shown().hidden);
        QVERIFY(window_->overlay().hideAction().isChecked());
        QTest::keyClick(window_, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!shown().hidden);
        QTest::keyClick(window_, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(shown().swapped);

        delete window_;
        window_ = new MainWindow(catGame_, random_, gui::tickCount);
        QVERIFY(window_->overlay().startForThisRun(0) != 0);
        QVERIFY(shown().swapped);
        QVERIFY(!shown().hidden); // hiding is for this run only
        QVERIFY(window_->overlay().swapAction().isChecked());
    }

    // The PK round's clock, and its result once it ends, the winner named.
    void roundClockAndResult()
    {
        QTemporaryDir folder;
        RoundRecord record(folder.filePath("rounds.csv"));
        qint64 now = 0;
        PkMatch match([this] { return window_->tally().state(); }, record, folder.filePath("pkround.state"),
                      {[&] { return now; }, [] { return QDateTime::currentDateTime(); }});
        OverlayControl& overlay = window_->overlay();
        overlay.setRoundSource([&]() -> PkMatch& { return match; });
        const quint16 port = overlay.startForThisRun(0);
        Page page(port);
        QTRY_COMPARE(page.received, 1);
        QVERIFY(page.last["round"].isNull()); // no round yet

        QVERIFY(match.start());
        QTRY_COMPARE(page.last["round"].toObject(),
                     (QJsonObject{{"running", true}, {"remaining", 300}, {"result", ""}}));
        now = 61'500;
        QVERIFY(match.pause());
        QTRY_COMPARE(page.last["round"].toObject(),
                     (QJsonObject{{"running", false}, {"remaining", 239}, {"result", ""}}));
        QVERIFY(match.resume());
        click("按钮9"); // 10 for the ducks
        QVERIFY(match.end());
        QTRY_COMPARE(page.last["round"].toObject(),
                     (QJsonObject{{"running", false}, {"remaining", 0}, {"result", "小黄鸭队 胜！"}}));

        // A new round takes the result off at once.
        QVERIFY(match.start());
        QTRY_COMPARE(page.last["round"].toObject()["result"].toString(), QString());
        click("按钮1"); // reset: 0 to 0
        QVERIFY(match.end());
        QTRY_COMPARE(page.last["round"].toObject()["result"].toString(), QStringLiteral("平局"));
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
