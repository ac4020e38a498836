#pragma once
// The overlay for the streaming software: a page on 127.0.0.1 that shows the
// tally and the banner, kept live over a WebSocket, and the same state as
// JSON for other tools. Made when the host first turns the overlay on.
//   GET /            the page (?layout=bar or ?layout=board)
//   GET /state.json  the state
//   GET /live        WebSocket: the state now and at every change
#include "overlay/loopbackguard.h"
#include "overlay/overlaystate.h"

#include <QAbstractHttpServer>
#include <QList>

#include <memory>

class QWebSocket;

namespace overlay {

class OverlayServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    static constexpr quint16 defaultPort = 17394;

    explicit OverlayServer(GuardLimits limits = {}, QObject* parent = nullptr);
    ~OverlayServer() override;

    // Listens on 127.0.0.1 at port, or at a free port the system picks when
    // that one is taken. Returns the port listened on, 0 when none could be.
    quint16 start(quint16 port = defaultPort);
    quint16 port() const;
    // "http://127.0.0.1:port/" once started.
    QString address() const;

    // Shows state on every open page; a state equal to the last is not sent.
    void publish(const OverlayState& state);
    const OverlayState& state() const { return state_; }
    int pages() const { return int(pages_.size()); }

    const LoopbackGuard& guard() const { return *guard_; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void takeWebSockets();

    LoopbackGuard* guard_; // owned as a child once bound
    OverlayState state_;
    QByteArray stateJson_;
    QList<QWebSocket*> pages_;
};

} // namespace overlay
