// The control API over the wire: every endpoint reaches the program, every
// refusal answers its status with a JSON error and reaches nothing, a
// repeated request id is answered once, the rate limit holds, and a new
// token replaces the old one at once.
#include "overlay/overlayserver.h"
#include "support/exchange.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using overlay::OverlayServer;

namespace {

const QByteArray token(64, 'c');

// Stands for the program: counts what it runs.
class Recorder : public overlay::ControlTarget {
public:
    overlay::ControlReply run(const control::Command& command) override
    {
        ran.append(command);
        if (command.action == control::Action::Add)
            total += command.amount;
        return {200, R"({"total":)" + QByteArray::number(total) + "}"};
    }

    QList<control::Command> ran;
    qint64 total = 0;
};

QByteArray request(quint16 port, const QByteArray& method, const QByteArray& target, const QByteArray& body = {},
                   const QByteArray& key = token)
{
    QByteArray bytes = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    if (!key.isEmpty())
        bytes += "Authorization: Bearer " + key + "\r\n";
    if (!body.isEmpty())
        bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return support::exchange(port, bytes + "\r\n" + body);
}

int status(const QByteArray& answer)
{
    return answer.mid(9, 3).toInt();
}

QByteArray body(const QByteArray& answer)
{
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

struct Served {
    Recorder recorder;
    OverlayServer server;
    quint16 port = 0;

    Served()
    {
        port = server.start(0);
        server.setControl(&recorder, token);
    }
};

} // namespace

class ControlApiTest : public QObject {
    Q_OBJECT
private slots:
    void overTheWire_data()
    {
        // In a request, %P stands for the port and %T for the token.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error"); // the refusal's code; empty when the command ran

        const QByteArray head = "Host: 127.0.0.1:%P\r\nAuthorization: Bearer %T\r\n";
        const auto post = [&](const QByteArray& path, const QByteArray& body, const QByteArray& extra = {}) {
            return "POST " + path + " HTTP/1.1\r\n" + head + extra + "Content-Length: " + QByteArray::number(body.size())
                + "\r\n\r\n" + body;
        };
        QTest::newRow("state") << "GET /api/v1/state HTTP/1.1\r\n" + head + "\r\n" << 200 << "";
        QTest::newRow("add") << post("/api/v1/teams/1/add", R"({"amount":10})") << 200 << "";
        QTest::newRow("add to team 2") << post("/api/v1/teams/2/add", R"({"amount":999999999})") << 200 << "";
        QTest::newRow("undo") << post("/api/v1/undo", "") << 200 << "";
        QTest::newRow("redo") << post("/api/v1/redo", "{}") << 200 << "";
        QTest::newRow("reset") << post("/api/v1/reset", R"({"confirm":true})") << 200 << "";
        QTest::newRow("banner") << post("/api/v1/banner", R"({"text":"感谢"})") << 200 << "";
        QTest::newRow("round start") << post("/api/v1/round/start", R"({"seconds":300})") << 200 << "";
        QTest::newRow("round pause") << post("/api/v1/round/pause", "") << 200 << "";
        QTest::newRow("round resume") << post("/api/v1/round/resume", "") << 200 << "";
        QTest::newRow("round end") << post("/api/v1/round/end", "") << 200 << "";
        QTest::newRow("scheme in capitals") << QByteArray("POST /api/v1/undo HTTP/1.1\r\nHost: localhost:%P\r\nAuthorization: BEARER %T\r\n\r\n") << 200 << "";

        QTest::newRow("no token") << QByteArray("POST /api/v1/undo HTTP/1.1\r\nHost: 127.0.0.1:%P\r\n\r\n") << 401 << "unauthorized";
        QTest::newRow("wrong token") << QByteArray("POST /api/v1/undo HTTP/1.1\r\nHost: 127.0.0.1:%P\r\nAuthorization: Bearer %Tx\r\n\r\n") << 401 << "unauthorized";
        QTest::newRow("token as a password") << QByteArray("POST /api/v1/undo HTTP/1.1\r\nHost: 127.0.0.1:%P\r\nAuthorization: Basic %T\r\n\r\n") << 401 << "unauthorized";
        QTest::newRow("a second Authorization") << "POST /api/v1/undo HTTP/1.1\r\n" + head + "Authorization: Bearer x\r\n\r\n" << 401 << "unauthorized";
        QTest::newRow("token in the URL") << QByteArray("POST /api/v1/undo?token=%T HTTP/1.1\r\nHost: 127.0.0.1:%P\r\n\r\n") << 400 << "bad_request";
        QTest::newRow("token in the URL and the header") << "POST /api/v1/undo?access_token=%T HTTP/1.1\r\n" + head + "\r\n" << 400 << "bad_request";
        QTest::newRow("a change by GET") << "GET /api/v1/teams/1/add HTTP/1.1\r\n" + head + "\r\n" << 405 << "method_not_allowed";
        QTest::newRow("PUT") << "PUT /api/v1/undo HTTP/1.1\r\n" + head + "\r\n" << 405 << "method_not_allowed";
        QTest::newRow("a foreign page's Origin") << post("/api/v1/teams/1/add", R"({"amount":10})", "Origin: https://evil.example\r\n") << 403 << "forbidden";
        QTest::newRow("the overlay page's own Origin") << post("/api/v1/undo", "", "Origin: http://127.0.0.1:%P\r\n") << 403 << "forbidden";
        QTest::newRow("Origin null") << post("/api/v1/undo", "", "Origin: null\r\n") << 403 << "forbidden";
        QTest::newRow("a cross-site fetch without Origin") << post("/api/v1/undo", "", "Sec-Fetch-Site: cross-site\r\n") << 403 << "forbidden";
        QTest::newRow("CORS preflight") << QByteArray("OPTIONS /api/v1/teams/1/add HTTP/1.1\r\nHost: 127.0.0.1:%P\r\nOrigin: https://evil.example\r\nAccess-Control-Request-Method: POST\r\nAccess-Control-Request-Headers: authorization\r\n\r\n") << 403 << "forbidden";
        QTest::newRow("foreign Host (DNS rebinding)") << QByteArray("POST /api/v1/undo HTTP/1.1\r\nHost: evil.example:%P\r\nAuthorization: Bearer %T\r\n\r\n") << 403 << "forbidden";
        QTest::newRow("body over 4 KB") << post("/api/v1/banner", "{\"text\":\"" + QByteArray(4100, 'x') + "\"}") << 413 << "too_large";
        QTest::newRow("length over 4 KB, no body sent") << "POST /api/v1/banner HTTP/1.1\r\n" + head + "Content-Length: 99999999999\r\n\r\n" << 413 << "too_large";
        QTest::newRow("chunked body") << "POST /api/v1/undo HTTP/1.1\r\n" + head + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n" << 400 << "bad_request";
        QTest::newRow("more than the length says") << "POST /api/v1/undo HTTP/1.1\r\n" + head + "Content-Length: 2\r\n\r\n{}{}" << 400 << "bad_request";
        QTest::newRow("not JSON") << post("/api/v1/teams/1/add", "amount=10") << 400 << "bad_request";
        QTest::newRow("a wrong field") << post("/api/v1/teams/1/add", R"({"amount":10,"team":2})") << 400 << "bad_request";
        QTest::newRow("amount out of range") << post("/api/v1/teams/1/add", R"({"amount":1000000000})") << 422 << "out_of_range";
        QTest::newRow("reset unconfirmed") << post("/api/v1/reset", "{}") << 400 << "bad_request";
        QTest::newRow("no such endpoint") << "GET /api/v1/teams HTTP/1.1\r\n" + head + "\r\n" << 404 << "not_found";
    }

    void overTheWire()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(QString, error);
        Served served;
        const QByteArray answer = support::exchange(served.port, bytes.replace("%P", QByteArray::number(served.port)).replace("%T", token));
        QCOMPARE(::status(answer), status);
        QVERIFY2(answer.contains("\r\nContent-Type: application/json\r\n"), answer.constData());
        // A web page is never invited to read or send anything.
        QVERIFY(!answer.contains("Access-Control-"));
        const QJsonObject json = QJsonDocument::fromJson(body(answer)).object();
        QCOMPARE(json.value("error").toString(), error);
        QCOMPARE(served.recorder.ran.size(), error.isEmpty() ? 1 : 0);
        if (status == 401)
            QVERIFY(answer.contains("\r\nWWW-Authenticate: Bearer\r\n"));
        if (status == 405)
            QVERIFY(answer.contains("\r\nAllow: "));
    }

    void repeatedRequestIdCountsOnce()
    {
        Served served;
        const QByteArray add = R"({"amount":10,"requestId":"press-1"})";
        const QByteArray first = request(served.port, "POST", "/api/v1/teams/1/add", add);
        const QByteArray again = request(served.port, "POST", "/api/v1/teams/1/add", add);
        QCOMPARE(status(again), 200);
        QCOMPARE(body(again), body(first));
        QVERIFY(again.contains("Idempotent-Replayed: true"));
        QCOMPARE(served.recorder.total, 10);

        // The same id for another request is a mistake, not a retry.
        const QByteArray other = request(served.port, "POST", "/api/v1/teams/1/add", R"({"amount":33,"requestId":"press-1"})");
        QCOMPARE(status(other), 422);
        // A refused request leaves its id free for the retry that succeeds.
        QCOMPARE(status(request(served.port, "POST", "/api/v1/teams/2/add", R"({"amount":1,"requestId":"press-2"})", "wrong")), 401);
        QCOMPARE(status(request(served.port, "POST", "/api/v1/teams/2/add", R"({"amount":1,"requestId":"press-2"})")), 200);
        QCOMPARE(served.recorder.total, 11);
        QCOMPARE(served.recorder.ran.size(), 2);
    }

    void moreThanFiftyASecondAreRefused()
    {
        Served served;
        QElapsedTimer clock;
        clock.start();
        int passed = 0;
        int limited = 0;
        for (int i = 0; i < 60; ++i) {
            const QByteArray answer = request(served.port, "GET", "/api/v1/state");
            passed += status(answer) == 200;
            if (status(answer) == 429) {
                ++limited;
                QVERIFY(answer.contains("Retry-After: 1"));
            }
        }
        if (clock.elapsed() >= 1000)
            QSKIP("the 60 requests took over a second on this machine");
        QCOMPARE(passed, 50);
        QCOMPARE(limited, 10);
        QCOMPARE(served.recorder.ran.size(), 50);
    }

    void newTokenHoldsAtOnce()
    {
        Served served;
        const QByteArray fresh(64, 'd');
        served.server.setControl(&served.recorder, fresh);
        QCOMPARE(status(request(served.port, "POST", "/api/v1/undo")), 401);
        QCOMPARE(status(request(served.port, "POST", "/api/v1/undo", {}, fresh)), 200);
        QCOMPARE(served.recorder.ran.size(), 1);
    }

    void controlAloneAndControlOff()
    {
        Served served;
        served.server.showPage(false);
        QCOMPARE(status(request(served.port, "GET", "/")), 404);
        QCOMPARE(status(request(served.port, "GET", "/state.json")), 404);
        QCOMPARE(status(request(served.port, "GET", "/api/v1/state")), 200);

        served.server.showPage(true);
        served.server.setControl(nullptr, {});
        const QByteArray off = request(served.port, "POST", "/api/v1/undo");
        QCOMPARE(status(off), 503);
        QCOMPARE(QJsonDocument::fromJson(body(off)).object().value("error").toString(), "control_off");
        QCOMPARE(status(request(served.port, "GET", "/state.json")), 200);
        QCOMPARE(served.recorder.ran.size(), 1);
    }
};

QTEST_GUILESS_MAIN(ControlApiTest)
#include "controlapi_test.moc"
