/*
 * Checks overlay::checkRequestHead, which takes raw bytes, the server's port and RequestLimits and
 * returns a HeadCheck holding a verdict of Accepted, Refused or Incomplete, a status for refusals
 * and the parsed head. request() builds whole heads and check() passes the fixed port with default
 * limits unless others are given. Accepted rows pin the method, the target and whether the head
 * counts as a WebSocket upgrade. Refused rows pin one status per kind of fault, partial rows show
 * when the checker waits for more bytes, and the last test shows that the head-size and
 * header-count limits are the caller's.
 */
#include "overlay/requesthead.h"

#include <QTest>

#include <string>

using overlay::HeadCheck;
using Verdict = overlay::HeadCheck::Verdict;

Q_DECLARE_METATYPE(Verdict)

namespace {

// Every Host and Origin in the rows must name this port for the host check to pass; request()'s
// default header does.
constexpr std::uint16_t port = 17394;

// A request with the given request line and header lines, ended by the blank line.
QByteArray request(const QByteArray& requestLine, const QByteArray& headers = "Host: 127.0.0.1:17394\r\n")
{
    // Each header line must carry its own CRLF, so passing "" gives the request line followed
    // directly by the blank line, as the "no host" row needs.
    return requestLine + "\r\n" + headers + "\r\n";
}

HeadCheck check(const QByteArray& bytes, overlay::RequestLimits limits = {})
{
    // Wraps the bytes as a string_view without copying. The default RequestLimits stop a head at
    // 8192 bytes, as the "exactly the limit" row shows.
    return overlay::checkRequestHead(std::string_view(bytes.constData(), std::size_t(bytes.size())), port, limits);
}

} // namespace

class RequestHeadTest : public QObject {
    Q_OBJECT
private slots:
    void accepted_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("upgrade");
        QTest::newRow("page") << request("GET / HTTP/1.1") << QByteArray("GET") << QByteArray("/") << false;
        QTest::newRow("HEAD, HTTP/1.0") << request("HEAD /state.json HTTP/1.0") << QByteArray("HEAD") << QByteArray("/state.json") << false;
        QTest::newRow("query kept") << request("GET /?layout=bar HTTP/1.1") << QByteArray("GET") << QByteArray("/?layout=bar") << false;
        // Both the header name and "localhost" are matched regardless of case.
        QTest::newRow("localhost, any case") << request("GET / HTTP/1.1", "HOST: LocalHost:17394\r\n") << QByteArray("GET") << QByteArray("/") << false;
        QTest::newRow("IPv6 loopback") << request("GET / HTTP/1.1", "Host: [::1]:17394\r\n") << QByteArray("GET") << QByteArray("/") << false;
        // The tab and space around the Host value are trimmed, and non-ASCII bytes are allowed
        // inside values.
        QTest::newRow("blanks around values, UTF-8 in a value")
            << request("GET / HTTP/1.1", "Host: \t127.0.0.1:17394 \r\nUser-Agent: \xE4\xB8\xAD\r\n") << QByteArray("GET") << QByteArray("/") << false;
        QTest::newRow("empty body announced") << request("GET / HTTP/1.1", "Host: 127.0.0.1:17394\r\nContent-Length: 0\r\n") << QByteArray("GET") << QByteArray("/") << false;
        QTest::newRow("own origin") << request("GET / HTTP/1.1", "Host: 127.0.0.1:17394\r\nOrigin: http://localhost:17394\r\n") << QByteArray("GET") << QByteArray("/") << false;
        // Connection is read as a list, so an Upgrade token anywhere in it is enough.
        QTest::newRow("WebSocket upgrade")
            << request("GET /live HTTP/1.1", "Host: 127.0.0.1:17394\r\nConnection: keep-alive, Upgrade\r\nUpgrade: websocket\r\n")
            << QByteArray("GET") << QByteArray("/live") << true;
        // An Upgrade header without Connection: Upgrade is accepted but does not set
        // webSocketUpgrade.
        QTest::newRow("upgrade without Connection: upgrade")
            << request("GET /live HTTP/1.1", "Host: 127.0.0.1:17394\r\nUpgrade: websocket\r\n") << QByteArray("GET") << QByteArray("/live") << false;
    }

    void accepted()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(bool, upgrade);
        const HeadCheck result = check(bytes);
        QCOMPARE(result.verdict, Verdict::Accepted);
        QCOMPARE(QByteArray::fromStdString(result.head.method), method);
        QCOMPARE(QByteArray::fromStdString(result.head.target), target);
        QCOMPARE(result.head.webSocketUpgrade, upgrade);
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::newRow("POST") << request("POST / HTTP/1.1") << 405;
        QTest::newRow("OPTIONS") << request("OPTIONS / HTTP/1.1") << 405;
        // Method names are case-sensitive: "get" is an unknown method (405), not a malformed line.
        QTest::newRow("lower-case get") << request("get / HTTP/1.1") << 405;
        QTest::newRow("foreign host") << request("GET / HTTP/1.1", "Host: attacker.example:17394\r\n") << 403;
        // The port must match exactly even for a loopback name, and a Host without a port is
        // refused too.
        QTest::newRow("loopback name with another port") << request("GET / HTTP/1.1", "Host: 127.0.0.1:80\r\n") << 403;
        QTest::newRow("no port") << request("GET / HTTP/1.1", "Host: localhost\r\n") << 403;
        QTest::newRow("loopback name as a prefix") << request("GET / HTTP/1.1", "Host: localhost.evil:17394\r\n") << 403;
        // Only the listed loopback spellings are taken; short forms such as 127.1 are not.
        QTest::newRow("other loopback spelling") << request("GET / HTTP/1.1", "Host: 127.1:17394\r\n") << 403;
        QTest::newRow("foreign origin") << request("GET /live HTTP/1.1", "Host: 127.0.0.1:17394\r\nOrigin: http://evil.example\r\n") << 403;
        // The literal "null" origin is refused like a foreign one.
        QTest::newRow("null origin") << request("GET / HTTP/1.1", "Host: 127.0.0.1:17394\r\nOrigin: null\r\n") << 403;
        // A missing or doubled Host is malformed (400), not foreign (403), since no single host
        // can be judged.
        QTest::newRow("no host") << request("GET / HTTP/1.1", "") << 400;
        QTest::newRow("two hosts") << request("GET / HTTP/1.1", "Host: 127.0.0.1:17394\r\nHost: evil:17394\r\n") << 400;
        QTest::newRow("empty request line") << request("") << 400;
        // The absolute form is refused even when it names this very server.
        QTest::newRow("absolute target") << request("GET http://127.0.0.1:17394/ HTTP/1.1") << 400;
        QTest::newRow("HTTP/2") << request("GET / HTTP/2.0") << 400;
        QTest::newRow("no version") << request("GET /") << 400;
        QTest::newRow("double blank in request line") << request("GET  / HTTP/1.1") << 400;
        QTest::newRow("control in target") << request("GET /\x01 HTTP/1.1") << 400;
        QTest::newRow("blank before colon") << request("GET / HTTP/1.1", "Host : 127.0.0.1:17394\r\n") << 400;
        // An obsolete folded continuation line is refused.
        QTest::newRow("folded header") << request("GET / HTTP/1.1", "Host: 127.0.0.1:17394\r\nX-A: 1\r\n  2\r\n") << 400;
        QTest::newRow("line without colon") << request("GET / HTTP/1.1", "Host: 127.0.0.1:17394\r\njunk\r\n") << 400;
        QTest::newRow("NUL in a value") << request("GET / HTTP/1.1", QByteArray("Host: 127.0.0.1:17394\r\nX-A: a") + '\0' + "b\r\n") << 400;
        QTest::newRow("bare LF inside a line") << request("GET / HTTP/1.1", "Host: 127.0.0.1:17394\nX: 1\r\n") << 400;
        // Any body is refused, even on GET; only Content-Length: 0 passes, as in the accepted
        // rows.
        QTest::newRow("body") << request("GET / HTTP/1.1", "Host: 127.0.0.1:17394\r\nContent-Length: 5\r\n") + "hello" << 400;
        QTest::newRow("chunked body") << request("GET / HTTP/1.1", "Host: 127.0.0.1:17394\r\nTransfer-Encoding: chunked\r\n") << 400;
        QTest::newRow("second request behind the first") << request("GET / HTTP/1.1") + request("GET / HTTP/1.1") << 400;
        // Host plus 33 more lines makes 34 headers, past the default limit.
        QTest::newRow("too many headers") << request("GET / HTTP/1.1", "Host: 127.0.0.1:17394\r\n" + QByteArray("X: 1\r\n").repeated(33)) << 431;
        // The 9000-byte target alone exceeds the 8192-byte head limit.
        QTest::newRow("head too long") << request("GET /" + QByteArray(9000, 'a') + " HTTP/1.1") << 431;
    }

    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        const HeadCheck result = check(bytes);
        QCOMPARE(result.verdict, Verdict::Refused);
        QCOMPARE(result.status, status);
    }

    // Partial heads wait for more bytes unless what has come is already wrong,
    // so junk is refused at once instead of holding a connection until it
    // times out.
    void partial_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status"); // 0: wait for more
        QTest::newRow("nothing yet") << QByteArray() << 0;
        QTest::newRow("half a request line") << QByteArray("GET / HT") << 0;
        // A lone CR at the end may still become CRLF, so the checker waits; a CR followed by any
        // other byte is refused at once.
        QTest::newRow("line end cut after CR") << QByteArray("GET / HTTP/1.1\r") << 0;
        QTest::newRow("headers, no blank line yet") << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1:17394\r\n") << 0;
        // A finished line that cannot be a request line settles the verdict without waiting for
        // the blank line.
        QTest::newRow("bad request line") << QByteArray("GARBAGE\r\n") << 400;
        QTest::newRow("binary junk") << QByteArray("\x16\x03\x01\x02\x00", 5) << 400;
        QTest::newRow("CR inside the unfinished line") << QByteArray("GET /\rx") << 400;
        // 8192 bytes with no end of head reach the limit, so there is nothing more to wait for.
        QTest::newRow("exactly the limit, no end") << QByteArray(8192, 'a') << 431;
    }

    void partial()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        const HeadCheck result = check(bytes);
        // An Incomplete result carries status 0, so each row's status also picks the verdict it
        // expects.
        QCOMPARE(result.verdict, status ? Verdict::Refused : Verdict::Incomplete);
        QCOMPARE(result.status, status);
    }

    // The head has 3 headers (Host, A, B), so maxHeaders 2 refuses it and 3 accepts it.
    // maxHeadBytes equal to the full size, blank line included, is enough, while one byte less
    // gives 431.
    void limitsAreTheCallers()
    {
        const QByteArray bytes = request("GET / HTTP/1.1", "Host: 127.0.0.1:17394\r\nA: 1\r\nB: 2\r\n");
        QCOMPARE(check(bytes, {.maxHeadBytes = 8192, .maxHeaders = 2}).status, 431);
        QCOMPARE(check(bytes, {.maxHeadBytes = 8192, .maxHeaders = 3}).verdict, Verdict::Accepted);
        QCOMPARE(check(bytes, {.maxHeadBytes = std::size_t(bytes.size()) - 1, .maxHeaders = 3}).status, 431);
        QCOMPARE(check(bytes, {.maxHeadBytes = std::size_t(bytes.size()), .maxHeaders = 3}).verdict, Verdict::Accepted);
    }
};

QTEST_GUILESS_MAIN(RequestHeadTest)
#include "requesthead_test.moc"
