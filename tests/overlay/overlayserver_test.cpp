/*
 * Runs an OverlayServer on a loopback port and talks to it with raw HTTP exchanges, QTcpSocket and
 * QWebSocket clients, checking what it serves, what it refuses and how it bounds connections. Each
 * test builds its own server and calls start, which returns the port it actually listens on (never
 * 0 in these tests, and a different one when the asked-for port is taken). Tests publish
 * OverlayState values and read them back from /state.json or as pushes on /live. Small limits
 * passed at construction (maxRequests, maxPages, headTimeout, stalledPage) let tests reach them
 * quickly. guard().openConnections(), pages() and heldForPages() expose the server's bookkeeping,
 * which the QTRY macros poll until it settles.
 */
#include "overlay/overlayserver.h"
#include "support/exchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <algorithm>
#include <memory>
#include <vector>

using overlay::OverlayServer;
using overlay::OverlayState;

namespace {

QByteArray get(quint16 port, const QByteArray& target, const QByteArray& method = "GET")
{
    return support::exchange(port, method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n");
}

// For an answer starting "HTTP/1.1 200 OK\r\n" this yields "HTTP/1.1 200 OK", which the tests
// compare whole.
QByteArray statusLine(const QByteArray& answer)
{
    return answer.left(answer.indexOf("\r\n"));
}

// indexOf finds the start of the blank line that ends the head, and adding 4 skips that separator,
// so only the body remains.
QByteArray body(const QByteArray& answer)
{
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

// Every field gets a distinct value. A total of "abc" shows totals travel as text, unchecked, and
// the banner holds markup, which stateAsJson expects back unchanged.
OverlayState sampleState()
{
    OverlayState state;
    state.lollipop = {QStringLiteral("棒棒糖队"), "1314"};
    state.duck = {QStringLiteral("小黄鸭队"), "abc"};
    state.gap = "1314";
    state.banner = QStringLiteral("恭喜 <b>中奖</b>");
    state.bannerPush = 3;
    return state;
}

} // namespace

class OverlayServerTest : public QObject {
    Q_OBJECT
private slots:
    // The JSON lists the teams as an array, lollipop first and duck second, each with name and
    // total, and puts gap, banner and bannerPush at the top level.
    void stateAsJson()
    {
        OverlayServer server;
        const quint16 port = server.start(0);
        QVERIFY(port != 0);
        server.publish(sampleState());

        const QByteArray answer = get(port, "/state.json");
        QCOMPARE(statusLine(answer), "HTTP/1.1 200 OK");
        QVERIFY(answer.contains("Content-Type: application/json"));
        // The parse error is checked on its own, so malformed JSON is reported directly rather
        // than as an empty object failing the field checks.
        QJsonParseError error;
        const QJsonObject json = QJsonDocument::fromJson(body(answer), &error).object();
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray teams = json["teams"].toArray();
        QCOMPARE(teams.size(), 2);
        QCOMPARE(teams[0].toObject()["name"].toString(), QStringLiteral("棒棒糖队"));
        QCOMPARE(teams[0].toObject()["total"].toString(), "1314");
        QCOMPARE(teams[1].toObject()["name"].toString(), QStringLiteral("小黄鸭队"));
        QCOMPARE(teams[1].toObject()["total"].toString(), "abc");
        QCOMPARE(json["gap"].toString(), "1314");
        QCOMPARE(json["banner"].toString(), QStringLiteral("恭喜 <b>中奖</b>"));
        QCOMPARE(json["bannerPush"].toInt(), 3);
    }

    void page()
    {
        OverlayServer server;
        const quint16 port = server.start(0);
        // A query string on / still gets the page.
        const QByteArray answer = get(port, "/?layout=bar");
        QCOMPARE(statusLine(answer), "HTTP/1.1 200 OK");
        QVERIFY(answer.contains("Content-Type: text/html; charset=utf-8"));
        const QByteArray html = body(answer);
        QVERIFY(html.startsWith("<!doctype html>"));
        // The page has to name the /live path.
        QVERIFY(html.contains("/live"));
        // Self-contained: nothing is fetched from elsewhere.
        QVERIFY(!html.contains("http://"));
        QVERIFY(!html.contains("https://"));
        QVERIFY(!html.contains("src="));

        // HEAD must report the same Content-Length that GET's body had and send no body, which
        // ties the two answers together.
        const QByteArray head = get(port, "/", "HEAD");
        QCOMPARE(statusLine(head), "HTTP/1.1 200 OK");
        QVERIFY(head.contains("Content-Length: " + QByteArray::number(html.size())));
        QCOMPARE(body(head), QByteArray());
    }

    void refusals_data()
    {
        // Each row is a whole raw request plus the status it must get. Rows without "%1" (no Host,
        // junk, huge head) are sent unchanged.
        QTest::addColumn<QByteArray>("request"); // "%1" stands for the port
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("POST") << QByteArray("POST /state.json HTTP/1.1\r\nHost: 127.0.0.1:%1\r\nContent-Length: 2\r\n\r\n{}") << QByteArray("405 Method Not Allowed");
        QTest::newRow("DELETE") << QByteArray("DELETE / HTTP/1.1\r\nHost: 127.0.0.1:%1\r\n\r\n") << QByteArray("405 Method Not Allowed");
        // The port is right and only the host name is foreign, so the name check alone refuses it.
        QTest::newRow("foreign Host (DNS rebinding)") << QByteArray("GET /state.json HTTP/1.1\r\nHost: evil.example:%1\r\n\r\n") << QByteArray("403 Forbidden");
        QTest::newRow("WebSocket from a foreign page")
            << QByteArray("GET /live HTTP/1.1\r\nHost: 127.0.0.1:%1\r\nOrigin: http://evil.example\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n"
                          "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n")
            << QByteArray("403 Forbidden");
        QTest::newRow("no Host") << QByteArray("GET / HTTP/1.0\r\n\r\n") << QByteArray("400 Bad Request");
        // Bytes that cannot begin a request line are refused at once with 400 rather than left
        // waiting.
        QTest::newRow("junk") << QByteArray("\x16\x03\x01\x00\xa5\x01\x00\x00") << QByteArray("400 Bad Request");
        // A second request queued behind the first head turns the whole exchange into a 400, so
        // not even the first is served.
        QTest::newRow("request smuggling") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1:%1\r\n\r\nPOST / HTTP/1.1\r\n\r\n") << QByteArray("400 Bad Request");
        // The 100000-byte target passes the head limit before any Host is seen, and the answer is
        // 431 rather than the 400 a missing Host gets.
        QTest::newRow("huge head") << QByteArray("GET /" + QByteArray(100000, 'x') + " HTTP/1.1\r\n\r\n") << QByteArray("431 Request Header Fields Too Large");
        // The method and host are fine and only the path is unknown, giving 404.
        QTest::newRow("unknown path") << QByteArray("GET /etc/passwd HTTP/1.1\r\nHost: 127.0.0.1:%1\r\n\r\n") << QByteArray("404 Not Found");
    }

    void refusals()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, status);
        OverlayServer server;
        const quint16 port = server.start(0);
        // replace edits the fetched copy in place, putting the real port wherever "%1" stands.
        const QByteArray answer = support::exchange(port, request.replace("%1", QByteArray::number(port)));
        QCOMPARE(statusLine(answer), "HTTP/1.1 " + status);
        // The server still answers afterwards.
        QCOMPARE(statusLine(get(port, "/state.json")), "HTTP/1.1 200 OK");
        // The refused connection and the follow-up one must both leave the server's count. Closing
        // takes event-loop turns, so the count is polled.
        QTRY_COMPARE(server.guard().openConnections(), 0);
    }

    void takenPortFallsBackToAFreeOne()
    {
        // The squatter holds a loopback port first, so start must pick another one.
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost, 0));
        OverlayServer server;
        const quint16 port = server.start(squatter.serverPort());
        QVERIFY(port != 0);
        QVERIFY(port != squatter.serverPort());
        QCOMPARE(server.port(), port);
        // address() is built from the port actually in use, not from the one requested.
        QCOMPARE(server.address(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
        QCOMPARE(statusLine(get(port, "/state.json")), "HTTP/1.1 200 OK");
    }

    // A page gets the state when it connects and every change after, each
    // change once; a state equal to the last one is not sent again.
    void pushReachesOpenPages()
    {
        OverlayServer server;
        const quint16 port = server.start(0);
        QWebSocket page;
        QStringList received;
        connect(&page, &QWebSocket::textMessageReceived, this, [&](const QString& m) { received << m; });
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(port)));
        page.open(request);
        // The first message arrives before any publish: a page is sent the current state when it
        // connects.
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(server.pages(), 1);

        OverlayState state = sampleState();
        server.publish(state);
        QTRY_COMPARE(received.size(), 2);
        // The pushed text matches overlay::toJson byte for byte.
        QCOMPARE(received.last().toUtf8(), overlay::toJson(state));

        // Publishing the same state and then a changed one raises the count from 2 to 3, not 4,
        // and the last message carries the new total.
        server.publish(state);
        state.lollipop.total = "1324";
        server.publish(state);
        QTRY_COMPARE(received.size(), 3);
        QCOMPARE(QJsonDocument::fromJson(received.last().toUtf8())["teams"][0]["total"].toString(), "1324");

        page.close();
        // Closing is seen asynchronously, so the page count is polled until it drops.
        QTRY_COMPARE(server.pages(), 0);
    }

    // Connections that never finish their head are closed in time; at the
    // request limit the one that has waited longest makes room for a
    // newcomer, and open pages have a limit of their own, so neither idle
    // pages nor half-sent requests keep the streaming software's page or a
    // request out.
    void idleAndExcessConnections()
    {
        // Two request slots, two page slots and a 2000 ms head timeout; .request = {} keeps the
        // default head limits.
        OverlayServer server({.request = {}, .maxRequests = 2, .maxPages = 2,
                              .headTimeout = std::chrono::milliseconds(2000)});
        const quint16 port = server.start(0);
        const QUrl live(QStringLiteral("ws://127.0.0.1:%1/live").arg(port));
        QWebSocket page1, page2;
        int received = 0;
        for (QWebSocket* page : {&page1, &page2}) {
            connect(page, &QWebSocket::textMessageReceived, this, [&] { ++received; });
            page->open(QNetworkRequest(live));
            // Each page must be counted before the next one opens, so the count goes 1 and then 2.
            QTRY_COMPARE(server.pages(), page == &page1 ? 1 : 2);
        }
        // With every page slot taken, plain requests are still answered.
        QCOMPARE(statusLine(get(port, "/state.json")), "HTTP/1.1 200 OK");
        // A third upgrade while both page slots are full gets 503 rather than waiting.
        QVERIFY(support::exchange(port, "GET /live HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
                                   + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n")
                    .startsWith("HTTP/1.1 503 Service Unavailable"));
        page2.close();
        QTRY_COMPARE(server.pages(), 1);

        // Both clients stop partway through the request line. Together with page1 they make 3 open
        // connections.
        QTcpSocket slow1, slow2;
        for (QTcpSocket* slow : {&slow1, &slow2}) {
            slow->connectToHost(QHostAddress::LocalHost, port);
            slow->write("GET / HT");
        }
        QTRY_COMPARE(server.guard().openConnections(), 3);
        QWebSocket page3;
        connect(&page3, &QWebSocket::textMessageReceived, this, [&] { ++received; });
        // page3 is a third request while two half-sent ones hold the request slots. slow1 has
        // waited longest, so it is closed to make room, while slow2 stays.
        page3.open(QNetworkRequest(live));
        QTRY_COMPARE(server.pages(), 2);
        QTRY_COMPARE(slow1.state(), QAbstractSocket::UnconnectedState);
        // The evicted connection is answered 408 before it closes.
        QVERIFY(slow1.readAll().startsWith("HTTP/1.1 408 Request Timeout"));
        QCOMPARE(slow2.state(), QAbstractSocket::ConnectedState);
        QCOMPARE(statusLine(get(port, "/state.json")), "HTTP/1.1 200 OK");
        // One initial state each for page1, page2 and page3 makes 3; the refused upgrade got none.
        QCOMPARE(received, 3);

        // slow2 is left to run into the 2000 ms head timeout, leaving page1 and page3.
        QTRY_COMPARE(server.guard().openConnections(), 2); // the rest timed out or were answered
        QCOMPARE(slow2.state(), QAbstractSocket::UnconnectedState);
    }

    // Pages that never read: each holds at most the state it was last sent
    // and the newest one, however many pushes come, and is closed once it has
    // taken nothing for the stall limit; a page that reads gets every push.
    void neverReadingPages()
    {
        // 16 page slots fit the 15 stalled clients plus one reader; a page that takes nothing for
        // 1500 ms counts as stalled.
        OverlayServer server({.request = {}, .maxRequests = 16, .maxPages = 16,
                              .stalledPage = std::chrono::milliseconds(1500)});
        const quint16 port = server.start(0);
        std::vector<std::unique_ptr<QTcpSocket>> stalled;
        for (int i = 0; i < 15; ++i) {
            auto client = std::make_unique<QTcpSocket>();
            client->setReadBufferSize(1); // takes nothing more from the kernel once a byte waits
            client->connectToHost(QHostAddress::LocalHost, port);
            client->write("GET /live HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
                          + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n");
            stalled.push_back(std::move(client));
        }
        // All 15 raw upgrades count as pages, even though none of them will read.
        QTRY_COMPARE(server.pages(), 15);
        QWebSocket reader;
        QString last;
        int received = 0;
        connect(&reader, &QWebSocket::textMessageReceived, this, [&](const QString& m) {
            last = m;
            ++received;
        });
        reader.open(QNetworkRequest(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(port))));
        QTRY_COMPARE(received, 1);

        OverlayState state = sampleState();
        // 200000 copies of a 3-byte UTF-8 character make each message about 600 KB. If every push
        // were queued, 100 pushes to 15 pages would reach about 900 MB.
        state.banner = QString(200'000, QChar(u'赞'));
        qint64 messageBytes = 0;
        qint64 mostHeld = 0;
        for (int push = 1; push <= 100; ++push) {
            // A new bannerPush each round keeps each state different from the last, so every
            // publish is sent.
            state.bannerPush = quint64(push);
            messageBytes = overlay::toJson(state).size();
            server.publish(state);
            // qWait(1) lets the event loop carry out writes and reads between pushes.
            QTest::qWait(1);
            mostHeld = std::max(mostHeld, server.heldForPages());
        }
        // The bound is 16 pages times 3 messages each: about 29 MB for a 600 KB message, far below
        // what queuing every push would hold.
        QVERIFY2(mostHeld <= 16 * 3 * messageBytes,
                 qPrintable(QStringLiteral("%1 bytes held for one state of %2").arg(mostHeld).arg(messageBytes)));
        // The reading page still ends on the last state published.
        QTRY_COMPARE(last.toUtf8(), overlay::toJson(state));

        // Stalled pages close after 1500 ms without taking anything. The 10 s allowance covers all
        // 15, and only the reader is left.
        QTRY_COMPARE_WITH_TIMEOUT(server.pages(), 1, 10000);
        QCOMPARE(reader.state(), QAbstractSocket::ConnectedState);
    }

    // Turning the overlay off with a page open and a head half sent: both
    // connections close, and the server's end of each goes with it.
    void stoppedWithConnectionsOpen()
    {
        // The server is on the heap so it can be destroyed partway through the test while its
        // clients live on.
        auto server = std::make_unique<OverlayServer>();
        const quint16 port = server->start(0);
        QTcpSocket slow;
        slow.connectToHost(QHostAddress::LocalHost, port);
        slow.write("GET / HT");
        QWebSocket page;
        int received = 0;
        connect(&page, &QWebSocket::textMessageReceived, this, [&] { ++received; });
        page.open(QNetworkRequest(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(port))));
        QTRY_COMPARE(received, 1);
        // Both the half-sent request and the page are counted before the stop.
        QTRY_COMPARE(server->guard().openConnections(), 2);

        // Destroying the server is what stops it; both clients must then see their connection
        // closed.
        server.reset();
        QTRY_COMPARE(slow.state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(page.state(), QAbstractSocket::UnconnectedState);
    }
};

QTEST_GUILESS_MAIN(OverlayServerTest)
#include "overlayserver_test.moc"
