#pragma once
// The overlay for the streaming software: a page on 127.0.0.1 that shows the
// tally and the banner, kept live over a WebSocket, and the same state as
// JSON for other tools. Made when the host first turns the overlay or the
// control API on.
//   GET /            the page (?layout=bar or ?layout=board)
//   GET /state.json  the state
//   GET /live        WebSocket: the state now and at every change
//   /api/v1/...      the control API (controlapi.h), while it is on
#include "overlay/controlapi.h"
#include "overlay/loopbackguard.h"
#include "overlay/overlay.h"

#include <QAbstractHttpServer>
#include <QList>

#include <memory>

namespace overlay {

class LivePage;

class OverlayServer : public QAbstractHttpServer, public Overlay {
    Q_OBJECT
public:
    explicit OverlayServer(GuardLimits limits = {}, QObject* parent = nullptr);
    ~OverlayServer() override;

    quint16 start(quint16 port = defaultPort) override;
    quint16 port() const override;
    QString address() const override;
    void publish(const OverlayState& state) override;
    const OverlayState& state() const override { return state_; }
    void showPage(bool shown) override;
    bool pageShown() const override { return pageShown_; }
    void setControl(ControlTarget* target, const QByteArray& token) override;

    // WebSocket connections open now.
    int pages() const { return int(pages_.size()); }
    // Bytes held for the open pages (see livepage.h).
    qint64 heldForPages() const;

    const LoopbackGuard& guard() const { return *guard_; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void takeWebSockets();
    void answerControl(const QHttpServerRequest& request, QTcpSocket* socket);
    const QByteArray& stateJson();

    LoopbackGuard* guard_; // owned as a child once bound
    std::chrono::milliseconds stalledPage_;
    OverlayState state_;
    QByteArray stateJson_; // empty until asked for after each change
    QList<LivePage*> pages_;
    bool pageShown_ = true;
    std::unique_ptr<ControlApi> control_;
};

} // namespace overlay
