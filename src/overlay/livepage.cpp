/*
 * Sends states to one page's WebSocket, holding only the newest while earlier bytes are still
 * unwritten, and aborts the connection when the stall timer runs out.
 */
#include "overlay/livepage.h"

#include <QWebSocket>

namespace overlay {

LivePage::LivePage(QWebSocket& socket, std::chrono::milliseconds stallLimit)
    : QObject(&socket), socket_(socket)
{
    stalled_.setSingleShot(true);
    stalled_.setInterval(stallLimit);
    connect(&stalled_, &QTimer::timeout, this, [this] { socket_.abort(); });
    connect(&socket, &QWebSocket::bytesWritten, this, [this] { written(); });
}

void LivePage::send(const QString& state)
{
    if (socket_.bytesToWrite() > 0) {
        waiting_ = state;
        // Started only once, so the limit counts from the first state that had to wait, not from
        // the newest.
        if (!stalled_.isActive())
            stalled_.start();
        return;
    }
    socket_.sendTextMessage(state);
}

void LivePage::written()
{
    if (socket_.bytesToWrite() > 0)
        return;
    stalled_.stop();
    if (!waiting_.isNull())
        socket_.sendTextMessage(std::exchange(waiting_, QString()));
}

qint64 LivePage::held() const
{
    return socket_.bytesToWrite() + qint64(waiting_.size()) * qint64(sizeof(QChar));
}

} // namespace overlay
