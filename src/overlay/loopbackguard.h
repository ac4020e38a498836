#pragma once
// The listening socket of the overlay, in front of the HTTP server: it accepts
// only loopback clients, at most a few connections at a time, and passes a
// connection on only once its whole request head has been checked (see
// requesthead.h). Refusals are answered here with their status and closed;
// connections that send no complete head in time are closed. A control
// request is passed on once its small body has come too. A plain request is
// answered and closed (one request per connection), so every request the
// server reads has been checked. WebSocket upgrades stay open.
#include "overlay/requesthead.h"

#include <QTcpServer>

#include <chrono>

namespace overlay {

struct GuardLimits {
    RequestLimits request;
    int maxConnections = 16;
    std::chrono::milliseconds headTimeout{5000};
};

class LoopbackGuard : public QTcpServer {
    Q_OBJECT
public:
    explicit LoopbackGuard(GuardLimits limits = {}, QObject* parent = nullptr);

    // Connections accepted and not yet closed, passed on or not.
    int openConnections() const { return open_; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    friend class Watch;
    GuardLimits limits_;
    int open_ = 0;
};

} // namespace overlay
