/*
 * Sends one control request to the running program over a blocking loopback socket and reads the
 * whole answer. It writes an HTTP/1.1 request by hand, with the token in a Bearer header and
 * Connection: close. It then reads until the server closes or goes quiet, and takes the status and
 * body from what came back.
 */
#include "overlay/controlsender.h"

#include <QTcpSocket>

namespace overlay {

namespace {

constexpr int connectMs = 2000;
constexpr int answerMs = 10000;

} // namespace

SentAnswer sendRequest(quint16 port, const QByteArray& token, const control::Request& request)
{
    SentAnswer answer;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(connectMs)) {
        answer.error = socket.error() == QAbstractSocket::ConnectionRefusedError
            ? QStringLiteral("nothing listens on 127.0.0.1:%1").arg(port)
            : socket.errorString();
        return answer;
    }
    const QByteArray body = QByteArray::fromStdString(request.body);
    QByteArray bytes = QByteArray::fromStdString(request.method) + ' ' + QByteArray::fromStdString(request.path)
        + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\nAuthorization: Bearer " + token
        + "\r\nConnection: close\r\n";
    if (!body.isEmpty())
        bytes += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    bytes += "\r\n" + body;
    socket.write(bytes);

    QByteArray received;
    // Reads until the server closes the connection after its answer; a wait of answerMs with
    // nothing new also ends the loop.
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(answerMs))
        received += socket.readAll();
    received += socket.readAll();
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    // From "HTTP/1.1 200 OK" the second space-separated field gives 200; an answer with no blank
    // line after its head, or with no numeric status, counts as none.
    const QList<QByteArray> statusLine = received.left(received.indexOf("\r\n")).split(' ');
    bool number = false;
    const int status = statusLine.size() >= 2 ? statusLine[1].toInt(&number) : 0;
    if (headEnd < 0 || !number) {
        answer.error = QStringLiteral("no answer from 127.0.0.1:%1").arg(port);
        return answer;
    }
    answer.status = status;
    answer.body = received.mid(headEnd + 4);
    return answer;
}

} // namespace overlay
