/*
 * Carries messages over one socket in both directions. An outgoing message is encoded by the
 * codec, given a length prefix by `FrameStream` and written; incoming bytes gather in the stream
 * until a whole frame can be decoded and passed to the handler. The other socket events go
 * straight to the handler. Buffered bytes belong to one connection, so both connecting and
 * disconnecting empty the stream.
 */
#include "common/communication/CommunicationManager.h"

#include "common/communication/BinaryCodec.h"
#include "common/communication/security/NullEncryptor.h"
#include "common/utils/KSTrace.h"
#include "platform/events/EventLoop.h"
#include "platform/net/Network.h"

namespace kestrova {

using KSTrace::COMMUNICATION_LOG_GORUP_ID;

CommunicationManager::CommunicationManager(ICommunicationHandler& handler, std::unique_ptr<IEncryptor> encryptor)
    : codec(std::make_unique<BinaryCodec>(std::move(encryptor))), _commHandler(handler),
      _socket(Network::current().makeSocket()) {
    // The callbacks hold `this`, so the object must keep its address for as long as the socket may
    // call them.
    _socket->onConnect = [this] { _commHandler.handleConnected(); };
    _socket->onData = [this](std::string_view bytes) { receive(bytes); };
    _socket->onClose = [this] { _commHandler.handleDisconnect(); };
    _socket->onError = [this](const std::string& reason) { _commHandler.handleError(reason); };
}

void CommunicationManager::connect(const std::string& host, int port) {
    if (isConnected())
        return KSTrace::trace(this, COMMUNICATION_LOG_GORUP_ID, "already connected");
    KSTrace::trace(this, COMMUNICATION_LOG_GORUP_ID, "connecting", host, port);
    // Half a frame left over from a broken connection would be read as the start of the new one
    // and misplace every length after it.
    _incoming.clear();
    _socket->connect(host, port);
}

void CommunicationManager::disconnect() {
    _socket->close();
    _incoming.clear();
}

void CommunicationManager::send(const Message& message) {
    if (!isConnected())
        return KSTrace::trace(this, COMMUNICATION_LOG_GORUP_ID, "not connected, lost", message.describe());
    // Two steps can fail here: the encryption, or the framing of a body over 65535 bytes. In the
    // second case `body` is set, which selects the trace text below.
    const std::optional<std::string> body = codec->encode(message);
    const std::optional<std::string> frame = body ? FrameStream::frame(*body) : std::nullopt;
    if (!frame)
        return KSTrace::trace(this, COMMUNICATION_LOG_GORUP_ID, body ? "too long" : "not encoded", message.code());

    KSTrace::trace(this, COMMUNICATION_LOG_GORUP_ID, "sent", message.describe());
    // A zero word tells the peer that the frame behind it is in the clear.
    const bool inTheClear = dynamic_cast<const NullEncryptor*>(&codec->encryptor()) != nullptr;
    // A clear body of 5 bytes leaves as 00 00 00 05 and the body, an enciphered one of 8 bytes as
    // 00 08 and the body.
    _socket->write(inTheClear ? std::string(2, '\0') + *frame : *frame);
}

void CommunicationManager::receive(std::string_view bytes) {
    _incoming.append(bytes);
    // A handler that disconnects empties the stream, and one that fails must not hold up the frames behind its own.
    while (const std::optional<std::string> body = _incoming.next()) {
        if (const std::optional<Message> message = codec->decode(*body))
            EventLoop::call([&] { _commHandler.handleMessage(*message); });
        else
            KSTrace::trace(this, COMMUNICATION_LOG_GORUP_ID, "unreadable frame dropped", body->size());
    }
}

} // namespace kestrova
