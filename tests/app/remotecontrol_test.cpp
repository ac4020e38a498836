// Control by other programs in the assembled window: off until the host turns
// it on in its window, remembered; a request changes the real controls the
// way the host's click does (one undo step, the overlay page follows, the
// same rules), a refused one changes nothing, and a new token holds at once.
#include "app/mainwindow.h"
#include "app/remotecontrolwindow.h"
#include "gui/appsettings.h"
#include "gui/controls.h"
#include "gui/controltoken.h"
#include "gui/program.h"
#include "pk/pkmatch.h"
#include "pk/roundrecord.h"
#include "support/exchange.h"
#include "support/mainform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

struct Answer {
    int status = 0;
    QJsonObject json;
};

// One request to the server running in this thread.
Answer send(quint16 port, const QByteArray& token, const QByteArray& method, const QByteArray& path,
            const QByteArray& body = {})
{
    const QByteArray received = support::exchange(
        port, method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
                  + "\r\nAuthorization: Bearer " + token + "\r\nContent-Length: " + QByteArray::number(body.size())
                  + "\r\n\r\n" + body);
    return {received.mid(9, 3).toInt(), QJsonDocument::fromJson(received.mid(received.indexOf("\r\n\r\n") + 4)).object()};
}

} // namespace

class RemoteControlTest : public QObject {
    Q_OBJECT

    cat::Game catGame_;
    text::Random random_;
    MainWindow* window_ = nullptr;

    template <class T = QWidget>
    T* control(const QString& name) { return support::control<T>(window_, name); }

    RemoteControl& remote() { return window_->remoteControl(); }
    QString total(const char* box) { return gui::shownText(control(QString::fromUtf8(box))); }

    // Turns control on with the window's switch, as the host does.
    void switchOn()
    {
        remote().openWindow();
        QTest::mouseClick(control<QCheckBox>("controlSwitch"), Qt::LeftButton);
        QVERIFY(remote().isOn());
    }

    Answer post(const QByteArray& path, const QByteArray& body = {})
    {
        return send(remote().port(), remote().token(), "POST", path, body);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        QFile::remove(gui::AppSettings::defaultFile());
        QFile::remove(gui::ControlToken::defaultFile());
        QFile::remove(RoundRecord::defaultFile());
        QFile::remove(PkMatch::defaultStateFile());
        window_ = new MainWindow(catGame_, random_, gui::tickCount);
    }

    void cleanup()
    {
        delete window_;
    }

    void offUntilTurnedOnAndPlacedAfterTheOverlaySwitch()
    {
        remote().restoreChoice();
        QVERIFY(!remote().isOn());
        QVERIFY(!window_->overlay().runningServer());
        QVERIFY(!QFile::exists(gui::ControlToken::defaultFile()));
        for (const QList<QAction*>& actions : {window_->findChild<QMenu*>(QStringLiteral("托盘菜单"))->actions(), window_->actions()}) {
            const qsizetype overlay = actions.indexOf(&window_->overlay().action());
            QVERIFY(overlay >= 0);
            QCOMPARE(actions.value(overlay + 1), &remote().action());
            QCOMPARE(remote().action().text(), QStringLiteral("允许其他程序控制…"));
        }
    }

    // The window shows the address, keeps the token out of sight but copies
    // it, and the choice is there again at the next start.
    void switchedOnInItsWindowAndRemembered()
    {
        remote().action().trigger();
        QVERIFY(remote().window() && remote().window()->isVisible());
        switchOn();
        const quint16 port = remote().port();
        QVERIFY(port != 0);
        QCOMPARE(control<QLineEdit>("controlAddress")->text(), QStringLiteral("http://127.0.0.1:%1/api/v1/").arg(port));
        QLineEdit* token = control<QLineEdit>("controlToken");
        QCOMPARE(token->echoMode(), QLineEdit::Password);
        QCOMPARE(token->text().toLatin1(), remote().token());
        QTest::mouseClick(control<QPushButton>("controlTokenCopy"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text().toLatin1(), remote().token());
        QVERIFY(control<QLineEdit>("controlExample3")->text().contains(QStringLiteral("%1/api/v1/teams/1/add").arg(port)));
        QCOMPARE(gui::AppSettings().value("controlPort"), QString::number(port));
        // The page stays off: only the control API is served.
        QVERIFY(!window_->overlay().server());
        QCOMPARE(send(port, remote().token(), "GET", "/").status, 404);

        delete window_;
        window_ = new MainWindow(catGame_, random_, gui::tickCount);
        remote().restoreChoice();
        QVERIFY(remote().isOn());
        QCOMPARE(send(remote().port(), remote().token(), "GET", "/api/v1/state").status, 200);

        remote().setOn(false);
        QVERIFY(!window_->overlay().runningServer());
        QCOMPARE(gui::AppSettings().value("control"), "off");
    }

    // An add through the API is the host's click: the box, the gap's rule,
    // one undo step, and the overlay page sees it.
    void requestsGoTheWayOfTheHostsClick()
    {
        QVERIFY(window_->overlay().startForThisRun(0) != 0);
        switchOn();
        QCOMPARE(remote().port(), window_->overlay().server()->port());

        Answer added = post("/api/v1/teams/1/add", R"({"amount":10})");
        QCOMPARE(added.status, 200);
        QCOMPARE(total("编辑框1"), "10");
        QCOMPARE(added.json["teams"].toArray()[0].toObject()["total"].toString(), "10");
        QCOMPARE(added.json["teams"].toArray()[0].toObject()["name"].toString(), QStringLiteral("棒棒糖队"));
        QCOMPARE(window_->overlay().server()->state().lollipop.total, "10");
        QCOMPARE(post("/api/v1/teams/2/add", R"({"amount":999999999})").status, 200);
        QCOMPARE(total("编辑框2"), "999999999");

        // The host's own undo takes back the API's last step, and the API's
        // undo the one before: one step each.
        window_->undo().undo();
        QCOMPARE(total("编辑框2"), "");
        Answer undone = post("/api/v1/undo");
        QCOMPARE(undone.status, 200);
        QCOMPARE(total("编辑框1"), "");
        QCOMPARE(undone.json["canUndo"].toBool(), false);
        QCOMPARE(post("/api/v1/undo").status, 409);
        QCOMPARE(post("/api/v1/redo").status, 200);
        QCOMPARE(total("编辑框1"), "10");

        // A refused request changes nothing.
        QCOMPARE(post("/api/v1/teams/1/add", R"({"amount":0})").status, 422);
        QCOMPARE(post("/api/v1/reset", "{}").status, 400);
        QCOMPARE(send(remote().port(), "wrong", "POST", "/api/v1/teams/1/add", R"({"amount":5})").status, 401);
        QCOMPARE(total("编辑框1"), "10");

        QCOMPARE(post("/api/v1/reset", R"({"confirm":true})").status, 200);
        QCOMPARE(total("编辑框1"), "");
        QCOMPARE(gui::shownText(control("分组框3")), QStringLiteral(" 队 员 "));
    }

    // As if typed and pushed, without taking what the host is typing.
    void bannerKeepsTheHostsTyping()
    {
        switchOn();
        control<QLineEdit>("编辑框11")->setText(QStringLiteral("主播正在输入"));
        const Answer pushed = post("/api/v1/banner", R"({"text":"感谢老板的火箭 🚀"})");
        QCOMPARE(pushed.status, 200);
        QCOMPARE(pushed.json["banner"].toString(), QStringLiteral("感谢老板的火箭 🚀"));
        QCOMPARE(gui::decode(window_->banner().message()), QStringLiteral("感谢老板的火箭 🚀"));
        QVERIFY(gui::shownText(control("标签1")).endsWith(QStringLiteral("感谢老板的火箭 🚀")));
        QCOMPARE(control<QLineEdit>("编辑框11")->text(), QStringLiteral("主播正在输入"));
    }

    // The round runs as the PK window's buttons run it: a step its phase does
    // not allow changes nothing, and the end announces the result.
    void roundRunsAsFromThePkWindow()
    {
        switchOn();
        QCOMPARE(post("/api/v1/round/pause").status, 409);
        QCOMPARE(post("/api/v1/round/start", R"({"seconds":9})").status, 422);
        const Answer started = post("/api/v1/round/start", R"({"seconds":60})");
        QCOMPARE(started.status, 200);
        const QJsonObject round = started.json["round"].toObject();
        QCOMPARE(round["phase"].toString(), "running");
        QCOMPARE(round["length"].toInt(), 60);
        QVERIFY(round["remaining"].toInt() > 55);
        QCOMPARE(post("/api/v1/round/start").status, 409);
        QCOMPARE(post("/api/v1/round/pause").json["round"].toObject()["phase"].toString(), "paused");
        QCOMPARE(post("/api/v1/round/resume").json["round"].toObject()["phase"].toString(), "running");
        QCOMPARE(post("/api/v1/teams/2/add", R"({"amount":521})").status, 200);
        const Answer ended = post("/api/v1/round/end");
        QCOMPARE(ended.status, 200);
        QCOMPARE(ended.json["round"].toObject()["phase"].toString(), "ended");
        QVERIFY(ended.json["round"].toObject()["result"].toString().contains(QStringLiteral("小黄鸭队 胜")));
        QVERIFY(gui::decode(window_->banner().message()).contains(QStringLiteral("小黄鸭队 胜")));
        QCOMPARE(post("/api/v1/round/end").status, 409);
    }

    void regeneratedTokenHoldsAtOnce()
    {
        switchOn();
        const QByteArray old = remote().token();
        QTest::mouseClick(control<QPushButton>("controlRegenerate"), Qt::LeftButton);
        const QByteArray fresh = remote().token();
        QVERIFY(fresh != old);
        QCOMPARE(control<QLineEdit>("controlToken")->text().toLatin1(), fresh);
        QCOMPARE(send(remote().port(), old, "GET", "/api/v1/state").status, 401);
        QCOMPARE(send(remote().port(), fresh, "GET", "/api/v1/state").status, 200);
    }
};

QTEST_MAIN(RemoteControlTest)
#include "remotecontrol_test.moc"
