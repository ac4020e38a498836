#pragma once
// The control API's side of a request that passed the loopback guard: the
// rate limit, the token, the command's checks and the replay of a repeated
// request id, then the target runs the command. Every refusal is a JSON
// error and changes nothing.
#include "core/ratelimiter.h"
#include "core/replaywindow.h"
#include "overlay/overlay.h"

#include <QByteArray>
#include <QList>
#include <QPair>

#include <functional>

class QHttpServerRequest;

namespace overlay {

class ControlApi {
public:
    struct Reply {
        int status = 200;
        QByteArray json;
        QList<QPair<QByteArray, QByteArray>> headers; // beyond the usual ones
    };

    // target outlives this object. clockMs reads a monotonic clock in
    // milliseconds, for the rate limit.
    ControlApi(ControlTarget& target, QByteArray token, std::function<qint64()> clockMs);

    Reply answer(const QHttpServerRequest& request);

    ControlTarget& target() const { return target_; }
    void setToken(QByteArray token) { token_ = std::move(token); }

    static constexpr int requestsPerSecond = 50;

private:
    bool authorised(const QHttpServerRequest& request) const;

    ControlTarget& target_;
    QByteArray token_;
    std::function<qint64()> clockMs_;
    control::RateLimiter limiter_{requestsPerSecond};
    control::ReplayWindow replays_;
};

} // namespace overlay
