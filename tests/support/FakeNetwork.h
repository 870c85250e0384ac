#pragma once

#include "platform/net/Load.h"
#include "platform/net/Network.h"

#include <map>

namespace kestrova {

class FakeSocket;

/// The far end of one connection attempt. What a test does here reaches the client before the call returns; an
/// attempt that nobody answers times out on the clock.
class FakeConnection {
public:
    enum class State { connecting, open, closed };

    void accept();
    /// Refuses the attempt, or breaks the open connection.
    void fail();
    void feed(std::string_view bytes);
    void close();

    std::string host;
    int port = 0;
    State state = State::connecting;
    /// Everything that the client has written.
    std::string written;
    std::function<void(std::string_view bytes)> onWritten;

private:
    friend class FakeSocket;

    FakeSocket* _client = nullptr;
};

/// An HTTP request of the client; it is `active()` until it is answered, cancelled or timed out.
class FakeRequest final : public Load {
public:
    FakeRequest(HttpRequest sent, LoadCallbacks callbacks);

    void respond(const std::string& body);
    void fail() { Load::fail("request failed"); }

    std::optional<std::string> variable(std::string_view name) const;

    const HttpRequest request;
};

/// A network without input or output, on which the test plays every peer.
class FakeNetwork final : public Network {
public:
    using Acceptor = std::function<void(const Ref<FakeConnection>&)>;

    std::unique_ptr<Socket> makeSocket() override;
    Handle send(HttpRequest request, LoadCallbacks callbacks) override;

    /// Hands each attempt on the port to `acceptor`, on the clock's next turn; null stops that.
    void listen(int port, Acceptor acceptor) { _acceptors[port] = std::move(acceptor); }
    /// Answers each later request whose address contains `urlPart`, on the clock's next turn; none stops that.
    void serve(const std::string& urlPart, std::optional<std::string> body) { _pages[urlPart] = std::move(body); }

    /// The requests whose address contains `urlPart`, oldest first, answered or not.
    std::vector<Ref<FakeRequest>> requestsTo(std::string_view urlPart) const;
    /// The oldest of them that still waits for its answer; throws when there is none.
    FakeRequest& pending(std::string_view urlPart) const;

    std::vector<Ref<FakeConnection>> connections;
    std::vector<Ref<FakeRequest>> requests;

private:
    friend class FakeSocket;

    void announce(const Ref<FakeConnection>& connection);

    std::map<int, Acceptor> _acceptors;
    std::map<std::string, std::optional<std::string>> _pages;
    HandleGroup _answers;
};

} // namespace kestrova
