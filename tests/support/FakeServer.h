#pragma once

#include "common/communication/FrameStream.h"
#include "common/communication/security/BlowfishEncryptor.h"
#include "support/FakeNetwork.h"

namespace kestrova {

inline constexpr char TEST_CIPHER_KEY[] = "abcdefghijklmnopqrstuvwxyzABCDEF";

/// The server end of one channel, speaking in body texts such as "B9]]7[2". It takes a connection, and gives its
/// automatic replies, on the clock's next turn.
class FakeServer {
public:
    FakeServer(FakeNetwork& network, int listeningPort);
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;
    ~FakeServer();

    bool connected() const;
    /// The client has handled or queued the message when this returns. Throws without a connection.
    void send(std::string_view body);
    /// Closes the connection from the server's side.
    void drop();

    /// Answers every later message of the code with these bodies; with none, no longer.
    void replyTo(const std::string& code, std::vector<std::string> bodies) { _replies[code] = std::move(bodies); }

    /// What the client has sent over all its connections, oldest first.
    const std::vector<std::string>& received() const { return _received; }
    std::vector<std::string> received(std::string_view code) const;
    /// Empty when there is none.
    std::string lastReceived() const { return _received.empty() ? "" : _received.back(); }
    std::vector<std::string> takeReceived() { return std::exchange(_received, {}); }

    const int port;
    bool refusing = false;
    /// The connection attempts so far, the refused ones included.
    int attempts = 0;

private:
    void take(const Ref<FakeConnection>& connection);
    void read(std::string_view bytes);
    void stopReading();

    FakeNetwork& _network;
    const BlowfishEncryptor _cipher{TEST_CIPHER_KEY};
    Ref<FakeConnection> _connection;
    FrameStream _incoming;
    std::vector<std::string> _received;
    std::map<std::string, std::vector<std::string>> _replies;
    HandleGroup _dueReplies;
};

} // namespace kestrova
