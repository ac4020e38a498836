#include "overlay/loopbackguard.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace overlay {

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    }
    return "Error";
}

// A control request's refusal is JSON, as all its answers are.
QByteArray apiError(int status)
{
    switch (status) {
    case 403: return R"({"error":"forbidden","message":"requests from web pages and foreign hosts are refused"})";
    case 405: return R"({"error":"method_not_allowed","message":"use GET or POST"})";
    case 413: return R"({"error":"too_large","message":"the body is over 4096 bytes"})";
    case 503: return R"({"error":"busy","message":"too many connections"})";
    }
    return R"({"error":"bad_request","message":")" + reason(status).toLower() + R"("})";
}

void refuse(QTcpSocket* socket, int status, bool api = false)
{
    const QByteArray body = api ? apiError(status) : reason(status) + "\n";
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason(status) + "\r\n";
    if (status == 405)
        response += api ? "Allow: GET, POST\r\n" : "Allow: GET, HEAD\r\n";
    response += api ? "Content-Type: application/json\r\n" : "Content-Type: text/plain; charset=utf-8\r\n";
    response += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    socket->write(response);
    socket->disconnectFromHost();
}

// The most a request may hold: its head and a control request's body.
qint64 requestBytes(const RequestLimits& limits)
{
    return qint64(limits.maxHeadBytes + limits.maxBodyBytes);
}

} // namespace

// Follows one connection from its acceptance to its close; a child of the
// socket, so it goes with it whoever ends up owning the socket.
class Watch : public QObject {
public:
    Watch(LoopbackGuard& guard, QTcpSocket* socket)
        : QObject(socket), guard_(&guard), socket_(socket)
    {
        guard_->requests_.append(this);
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { close(408); });
        timer_.start(guard_->limits_.headTimeout);
        // Connected before the server sees the socket, so this runs first.
        connect(socket, &QTcpSocket::readyRead, this, [this] { inspect(); });
    }

    // The guard may already be gone: its own sockets go with it, after it has
    // stopped being a LoopbackGuard, and a passed-on socket can outlive it.
    ~Watch() override
    {
        if (!guard_)
            return;
        guard_->requests_.removeOne(this);
        if (stage_ == Stage::Upgraded)
            --guard_->pages_;
    }

    bool waitingForHead() const { return stage_ == Stage::Head; }

    // Refused with status; it counts no more while its refusal goes out.
    void close(int status, bool api = false)
    {
        timer_.stop();
        stage_ = Stage::Closed;
        guard_->requests_.removeOne(this);
        refuse(socket_, status, api);
    }

private:
    enum class Stage { Head, PassingOn, Answered, Upgraded, Closed };

    void inspect()
    {
        if (stage_ == Stage::PassingOn || stage_ == Stage::Upgraded)
            return;
        if (stage_ != Stage::Head) {
            // One request per connection: whatever follows is never read.
            socket_->read(socket_->bytesAvailable());
            return;
        }
        const QByteArray received = socket_->peek(requestBytes(guard_->limits_.request) + 1);
        const HeadCheck check = checkRequestHead(std::string_view(received.constData(), std::size_t(received.size())),
                                                 guard_->serverPort(), guard_->limits_.request);
        switch (check.verdict) {
        case HeadCheck::Verdict::Incomplete:
            return;
        case HeadCheck::Verdict::Refused:
            socket_->read(socket_->bytesAvailable());
            close(check.status, check.api);
            return;
        case HeadCheck::Verdict::Accepted:
            passOn(check.head.webSocketUpgrade);
            return;
        }
    }

    void passOn(bool upgrade)
    {
        if (upgrade && guard_->pages_ >= guard_->limits_.maxPages) {
            close(503);
            return;
        }
        timer_.stop();
        stage_ = Stage::PassingOn;
        guard_->addPendingConnection(socket_);
        // Whichever signal the server listens to, it takes the socket once.
        if (guard_->hasPendingConnections())
            emit guard_->newConnection();
        // The head is already waiting in the socket: let the server read it.
        emit socket_->readyRead();
        if (upgrade) {
            // The WebSocket server reads the connection from here on.
            stage_ = Stage::Upgraded;
            guard_->requests_.removeOne(this);
            ++guard_->pages_;
            return;
        }
        stage_ = Stage::Answered;
        // Sends what the server wrote, then closes.
        socket_->disconnectFromHost();
    }

    QPointer<LoopbackGuard> guard_;
    QTcpSocket* socket_;
    QTimer timer_;
    Stage stage_ = Stage::Head;
};

LoopbackGuard::LoopbackGuard(GuardLimits limits, QObject* parent)
    : QTcpServer(parent), limits_(limits)
{
}

void LoopbackGuard::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (!socket->peerAddress().isLoopback()) {
        socket->abort();
        return;
    }
    // Bounds what a connection can make the program hold before its head
    // has been checked.
    socket->setReadBufferSize(requestBytes(limits_.request) + 1);
    if (int(requests_.size()) >= limits_.maxRequests) {
        const auto oldest = std::find_if(requests_.cbegin(), requests_.cend(),
                                         [](const Watch* watch) { return watch->waitingForHead(); });
        if (oldest == requests_.cend()) {
            refuse(socket, 503);
            return;
        }
        (*oldest)->close(408);
    }
    new Watch(*this, socket);
}

} // namespace overlay
