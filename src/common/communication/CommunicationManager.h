#pragma once

#include "common/communication/FrameStream.h"
#include "common/communication/ICodec.h"
#include "common/communication/ICommunicationHandler.h"
#include "platform/net/Socket.h"

namespace kestrova {

/// The transport of one channel: messages in and out of a socket, one frame each. It never reconnects by itself.
class CommunicationManager {
public:
    explicit CommunicationManager(ICommunicationHandler& handler, std::unique_ptr<IEncryptor> encryptor = nullptr);
    CommunicationManager(const CommunicationManager&) = delete;
    CommunicationManager& operator=(const CommunicationManager&) = delete;

    /// Does nothing while connected.
    void connect(const std::string& host, int port);
    /// The handler hears no more of this connection, not even its end.
    void disconnect();
    bool isConnected() const { return _socket->connected(); }

    /// Without a connection the message is lost.
    void send(const Message& message);

    Socket& socket() { return *_socket; }

    std::unique_ptr<ICodec> codec;

private:
    void receive(std::string_view bytes);

    ICommunicationHandler& _commHandler;
    std::unique_ptr<Socket> _socket;
    FrameStream _incoming;
};

} // namespace kestrova
