#pragma once
// The listening socket of the overlay, in front of the HTTP server: it accepts
// only loopback clients, at most a few connections at a time, and passes a
// connection on only once its whole request head has been checked (see
// requesthead.h). Refusals are answered here with their status and closed;
// connections that send no complete head in time are closed. A control
// request is passed on once its small body has come too. A plain request is
// answered and closed (one request per connection), so every request the
// server reads has been checked. WebSocket upgrades stay open.
// Open pages and requests have limits of their own, so pages left open never
// keep a request out; when requests are at their limit, the one that has
// waited longest for its head is dropped for a newcomer, so half-sent
// requests never keep the streaming software's page out either.
#include "overlay/requesthead.h"

#include <QList>
#include <QTcpServer>

#include <chrono>

namespace overlay {

class Watch;

struct GuardLimits {
    RequestLimits request;
    // Connections on their way to an answer (head not yet checked, or answered and closing).
    int maxRequests = 16;
    // Open WebSocket pages.
    int maxPages = 16;
    // An open page that takes nothing for this long while a state waits for it is closed.
    std::chrono::milliseconds stalledPage{10000};
    std::chrono::milliseconds headTimeout{5000};
};

class LoopbackGuard : public QTcpServer {
    Q_OBJECT
public:
    explicit LoopbackGuard(GuardLimits limits = {}, QObject* parent = nullptr);

    // Connections accepted and not yet closed, passed on or not.
    int openConnections() const { return int(requests_.size()) + pages_; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    friend class Watch;
    GuardLimits limits_;
    // Open request connections, the longest waiting first.
    QList<Watch*> requests_;
    int pages_ = 0;
};

} // namespace overlay
