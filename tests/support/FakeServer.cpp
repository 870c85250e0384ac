/*
 * Plays the server on one port of the fake network. Bytes from the client are gathered into
 * frames, decrypted and recorded, and each message's code selects the replies to schedule;
 * outgoing bodies take the reverse way through cipher and frame. Only the newest accepted
 * connection is read, but the record of messages spans them all.
 */
#include "support/FakeServer.h"

#include <algorithm>

namespace kestrova {
namespace {

std::string codeOf(const std::string& body) {
    // "B9]]7[2" gives "B9"; a body without a bracket is its own code.
    return body.substr(0, body.find(']'));
}

} // namespace

FakeServer::FakeServer(FakeNetwork& network, int listeningPort) : port(listeningPort), _network(network) {
    _network.listen(port, [this](const Ref<FakeConnection>& connection) { take(connection); });
}

FakeServer::~FakeServer() {
    // The acceptor and the write callback both hold `this`, so both have to go before the server
    // does.
    _network.listen(port, nullptr);
    stopReading();
}

bool FakeServer::connected() const {
    return _connection && _connection->state == FakeConnection::State::open;
}

void FakeServer::send(std::string_view body) {
    if (!connected())
        throw std::logic_error("the client is not connected to port " + std::to_string(port));
    _connection->feed(FrameStream::frame(_cipher.encrypt(body).value()).value());
}

void FakeServer::drop() {
    if (_connection)
        _connection->close();
}

std::vector<std::string> FakeServer::received(std::string_view code) const {
    std::vector<std::string> found;
    std::ranges::copy_if(_received, std::back_inserter(found), [&](const auto& body) { return codeOf(body) == code; });
    return found;
}

void FakeServer::take(const Ref<FakeConnection>& connection) {
    ++attempts;
    if (refusing)
        return connection->fail();
    // Half a frame or a due reply of the old connection must not leak into the new one.
    stopReading();
    _connection = connection;
    // Set before accepting, since the client may write from within its connect callback.
    connection->onWritten = [this](std::string_view bytes) { read(bytes); };
    connection->accept();
}

void FakeServer::read(std::string_view bytes) {
    _incoming.append(bytes);
    // One write may carry several frames or only part of one; the rest waits for the next bytes.
    while (const std::optional<std::string> frame = _incoming.next()) {
        _received.push_back(_cipher.decrypt(*frame).value());
        for (const std::string& reply : _replies[codeOf(_received.back())])
            _dueReplies.add(after(0ms, [this, reply] {
                // The client may have gone since the reply was scheduled, and `send` would throw.
                if (connected())
                    send(reply);
            }));
    }
}

void FakeServer::stopReading() {
    _dueReplies.cancel();
    _incoming.clear();
    if (_connection)
        _connection->onWritten = nullptr;
}

} // namespace kestrova
