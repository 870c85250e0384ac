#pragma once

#include "common/communication/BinaryCodec.h"
#include "common/communication/FrameStream.h"
#include "host/Port.h"

namespace kestrova::host {

/// The bytes that one end of a connection has written and read.
struct Traffic {
    std::size_t written = 0;
    std::size_t read = 0;
};

/// The server end of the lobby or the table channel. It has one client: a new connection replaces the old one.
class Channel {
public:
    Channel(int port, std::string_view cipherKey, std::function<void(const Message&)> onMessage);
    ~Channel();

    int port() const { return _port.number(); }
    bool connected() const;
    /// Of the present connection.
    Traffic traffic() const { return _traffic; }

    /// Without a client the message is lost.
    void send(const Message& message);
    /// Closes the connection after what was sent has left.
    void drop();

    std::function<void()> onConnection;

private:
    struct Client;

    void take(QTcpSocket& socket);
    void read();

    const BinaryCodec _codec;
    const std::function<void(const Message&)> _onMessage;
    std::unique_ptr<Client> _client;
    FrameStream _incoming;
    Traffic _traffic;
    Port _port;
};

} // namespace kestrova::host
