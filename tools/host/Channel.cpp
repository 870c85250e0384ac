/*
 * Carries encrypted messages over one client socket at a time. Outgoing messages are encoded,
 * framed and written; incoming bytes collect in a frame stream until whole frames can be decoded
 * and handed to the callback. A new connection first drops the old one, then starts its own
 * traffic count.
 */
#include "host/Channel.h"

#include "common/communication/security/BlowfishEncryptor.h"
#include "platform/events/EventLoop.h"

#include <QPointer>
#include <QTcpSocket>

namespace kestrova::host {

struct Channel::Client {
    // Port has a socket deleted after it disconnects; the QPointer then turns null, which
    // connected() relies on.
    QPointer<QTcpSocket> socket;
};

Channel::Channel(int port, std::string_view cipherKey, std::function<void(const Message&)> onMessage)
    : _codec(std::make_unique<BlowfishEncryptor>(cipherKey)), _onMessage(std::move(onMessage)),
      _client(std::make_unique<Client>()), _port(port, [this](QTcpSocket& socket) { take(socket); }) {}

Channel::~Channel() = default;

bool Channel::connected() const {
    return _client->socket && _client->socket->state() == QAbstractSocket::ConnectedState;
}

void Channel::send(const Message& message) {
    if (!connected())
        return;
    const std::string frame = FrameStream::frame(_codec.encode(message).value()).value();
    _traffic.written += frame.size();
    _client->socket->write(frame.data(), std::ssize(frame));
    _client->socket->flush();
}

void Channel::drop() {
    // Half a frame from the old connection would otherwise be joined to the first bytes of the new
    // one.
    _incoming.clear();
    if (QTcpSocket* const socket = std::exchange(_client->socket, nullptr)) {
        // read() takes its bytes from the present client, so late data on the old socket must no
        // longer call it.
        QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        socket->disconnectFromHost();
    }
}

void Channel::take(QTcpSocket& socket) {
    drop();
    _client->socket = &socket;
    _traffic = {};
    QObject::connect(&socket, &QTcpSocket::readyRead, [this] { read(); });
    if (onConnection)
        onConnection();
}

void Channel::read() {
    const std::string bytes = _client->socket->readAll().toStdString();
    _traffic.read += bytes.size();
    _incoming.append(bytes);
    // One read may bring several frames or part of one; the rest waits for more bytes. A frame
    // that does not decode is skipped.
    while (const std::optional<std::string> body = _incoming.next())
        if (const std::optional<Message> message = _codec.decode(*body))
            EventLoop::call([&] { _onMessage(*message); });
}

} // namespace kestrova::host
