/*
 * Serves the overlay behind a LoopbackGuard, which listens and hands each checked connection to
 * this HTTP server. The server answers /api/ paths through ControlApi, serves the page and
 * /state.json while the page is shown, and takes /live upgrades as LivePage objects. publish
 * stores the new state, drops the cached JSON and sends the state to every open page, while
 * stateJson writes the JSON only when something asks for it. pages_ holds the open pages, and each
 * is removed when its socket disconnects.
 */
#include "overlay/overlayserver.h"

#include "overlay/livepage.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QWebSocket>

// The page is a resource of this static library: registered by hand.
static void registerPage()
{
    // Must run before page() reads :/overlay/overlay.html, hence the call from the constructor.
    Q_INIT_RESOURCE(overlay);
}

namespace overlay {

namespace {

// The page sends nothing but a close; anything bigger is not from it.
constexpr quint64 maxIncomingMessage = 1024;

QByteArray page()
{
    QFile file(":/overlay/overlay.html");
    // The page is empty when the resource cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void answer(QHttpServerResponder responder, const QHttpServerRequest& request, const QByteArray& type,
            const QByteArray& body)
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode::Ok);
    responder.writeHeader("Content-Type", type);
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    responder.writeHeader("Cache-Control", "no-store");
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    // The page runs its own inline script and talks only to this server.
    responder.writeHeader("Content-Security-Policy",
                          "default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'; "
                          "connect-src 'self' ws://" + request.value("Host"));
    responder.writeHeader("Connection", "close");
    // HEAD keeps the real Content-Length but writes no body.
    if (request.method() == QHttpServerRequest::Method::Head)
        responder.writeBody("", 0);
    else
        responder.writeBody(body);
}

} // namespace

OverlayServer::OverlayServer(GuardLimits limits, QObject* parent)
    : QAbstractHttpServer(parent)
    , guard_(new LoopbackGuard(limits, this))
    , stalledPage_(limits.stalledPage)
{
    registerPage();
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &OverlayServer::takeWebSockets);
}

OverlayServer::~OverlayServer()
{
    // Each LivePage is a child of its socket, so deleting the socket deletes the page too.
    for (LivePage* page : std::as_const(pages_))
        delete &page->socket();
}

quint16 OverlayServer::start(quint16 port)
{
    // Tries the port asked for, then one the system picks: with 17394 taken, listening on port 0
    // gets some free port, which serverPort then returns. An already listening guard skips both
    // attempts.
    if (!guard_->isListening() && !guard_->listen(QHostAddress::LocalHost, port)
        && !guard_->listen(QHostAddress::LocalHost, 0))
        return 0;
    // From here the HTTP server reads the connections the guard hands on.
    bind(guard_);
    return guard_->serverPort();
}

quint16 OverlayServer::port() const
{
    return guard_->isListening() ? guard_->serverPort() : 0;
}

QString OverlayServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

void OverlayServer::publish(const OverlayState& state)
{
    // An equal state changes nothing, so repeated publishes send no traffic.
    if (state == state_)
        return;
    state_ = state;
    // Written out only for a reader: a round's clock publishes every second,
    // mostly with no page open.
    stateJson_.clear();
    if (pages_.isEmpty())
        return;
    const QString message = QString::fromUtf8(stateJson());
    for (LivePage* page : std::as_const(pages_))
        page->send(message);
}

const QByteArray& OverlayServer::stateJson()
{
    if (stateJson_.isEmpty())
        stateJson_ = toJson(state_);
    return stateJson_;
}

qint64 OverlayServer::heldForPages() const
{
    qint64 held = 0;
    for (const LivePage* page : pages_)
        held += page->held();
    return held;
}

void OverlayServer::showPage(bool shown)
{
    pageShown_ = shown;
    if (shown)
        return;
    // Loops over a copy, since closing a socket can lead to its disconnected handler removing the
    // page from pages_.
    const QList<LivePage*> open = pages_;
    for (LivePage* page : open)
        page->socket().close(QWebSocketProtocol::CloseCodeGoingAway);
}

void OverlayServer::setControl(ControlTarget* target, const QByteArray& token)
{
    if (!target) {
        control_.reset();
    } else if (control_ && &control_->target() == target) {
        control_->setToken(token);
    } else {
        // The clock lives in a shared_ptr, so the copyable lambda can start it on first use and
        // keep it running; the rate limit counts milliseconds from that first request.
        control_ = std::make_unique<ControlApi>(*target, token, [clock = std::make_shared<QElapsedTimer>()] {
            if (!clock->isValid())
                clock->start();
            return clock->elapsed();
        });
    }
}

void OverlayServer::answerControl(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // With control off, every /api/ request gets 503 control_off.
    const ControlApi::Reply reply = control_
        ? control_->answer(request)
        : ControlApi::Reply{503, R"({"error":"control_off","message":"control by other programs is off in Vorlix"})", {}};
    auto responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
    responder.writeHeader("Content-Type", "application/json");
    responder.writeHeader("Content-Length", QByteArray::number(reply.json.size()));
    responder.writeHeader("Cache-Control", "no-store");
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    for (const auto& [name, value] : reply.headers)
        responder.writeHeader(name, value);
    responder.writeHeader("Connection", "close");
    responder.writeBody(reply.json);
}

void OverlayServer::takeWebSockets()
{
    while (hasPendingWebSocketConnections()) {
        // Released from its unique_ptr: the abort branch or the disconnected handler below deletes
        // it later.
        QWebSocket* socket = nextPendingWebSocketConnection().release();
        if (!socket)
            break;
        // The control API alone: no page is served.
        if (!pageShown_) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setMaxAllowedIncomingMessageSize(maxIncomingMessage);
        socket->setMaxAllowedIncomingFrameSize(maxIncomingMessage);
        auto* page = new LivePage(*socket, stalledPage_);
        // Removing the page here keeps pages_ limited to open connections; the page itself goes
        // with its socket.
        connect(socket, &QWebSocket::disconnected, this, [this, page, socket] {
            pages_.removeOne(page);
            socket->deleteLater();
        });
        pages_.append(page);
        // A new page gets the current state at once, before any change.
        page->send(QString::fromUtf8(stateJson()));
    }
}

bool OverlayServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    const QString path = request.url().path();
    // /api/ is answered even while the page is hidden.
    if (path.startsWith(QLatin1String("/api/"))) {
        answerControl(request, socket);
        return true;
    }
    // Returning false leaves the request to missingHandler, which answers 404.
    if (!pageShown_)
        return false;
    if (path == "/") {
        answer(makeResponder(request, socket), request, "text/html; charset=utf-8", page());
        return true;
    }
    // The WebSocket server takes the connection when this says the upgrade
    // is handled and writes nothing.
    if (path == "/live" && request.value("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0)
        return true;
    if (path == "/state.json") {
        answer(makeResponder(request, socket), request, "application/json", stateJson());
        return true;
    }
    return false;
}

void OverlayServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    auto responder = makeResponder(request, socket);
    // Anything that no path above takes gets a plain-text 404.
    responder.write(QByteArray("Not Found\n"), "text/plain; charset=utf-8", QHttpServerResponder::StatusCode::NotFound);
}

} // namespace overlay
