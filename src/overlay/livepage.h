#pragma once
// One page's WebSocket connection. A state is sent only once the page has
// taken everything sent before; meanwhile only the newest state waits, so a
// page that reads slowly gets the newest state when it reads and never makes
// the program hold a backlog. A page that takes nothing for the stall limit
// while a state waits is closed.
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class QWebSocket;

namespace overlay {

class LivePage : public QObject {
public:
    // A child of socket: it goes with the connection.
    LivePage(QWebSocket& socket, std::chrono::milliseconds stallLimit);

    void send(const QString& state);
    QWebSocket& socket() const { return socket_; }
    // Bytes the program holds for this page: sent and not yet taken, and waiting.
    qint64 held() const;

private:
    void written();

    QWebSocket& socket_;
    QString waiting_;
    QTimer stalled_;
};

} // namespace overlay
