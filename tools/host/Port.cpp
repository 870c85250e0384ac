/*
 * Listens on the loopback address and hands each accepted socket to the callback, with small
 * writes sent undelayed and deletion arranged for when the connection closes.
 */
#include "host/Port.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

namespace kestrova::host {

Port::Port(int number, std::function<void(QTcpSocket&)> onConnection) : _server(std::make_unique<QTcpServer>()) {
    _server->setProxy(QNetworkProxy::NoProxy);
    // The range check comes before the cast, which would turn 70000 into port 4464.
    if (!std::in_range<quint16>(number) || !_server->listen(QHostAddress::LocalHost, static_cast<quint16>(number)))
        throw std::runtime_error("cannot listen on port " + std::to_string(number));

    QObject::connect(_server.get(), &QTcpServer::newConnection, [this, take = std::move(onConnection)] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket* const socket = _server->nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            take(*socket);
        }
    });
}

Port::~Port() = default;

int Port::number() const {
    return _server->serverPort();
}

} // namespace kestrova::host
