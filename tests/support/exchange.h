#pragma once
// One HTTP exchange with a server that runs in the test's own thread.
#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>

namespace support {

// Sends bytes to the local port and returns everything the server sends back
// until it closes the connection (or 5 s pass), waiting by running events.
inline QByteArray exchange(quint16 port, const QByteArray& bytes)
{
    QTcpSocket client;
    QByteArray answer;
    QObject::connect(&client, &QTcpSocket::readyRead, [&] { answer += client.readAll(); });
    client.connectToHost(QHostAddress::LocalHost, port);
    client.write(bytes);
    QElapsedTimer clock;
    clock.start();
    while (client.state() != QAbstractSocket::UnconnectedState && clock.elapsed() < 5000)
        QTest::qWait(1);
    return answer + client.readAll();
}

} // namespace support
