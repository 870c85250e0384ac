/*
 * Stands in for sockets and HTTP with objects that a test can steer. A socket makes one connection
 * object for each attempt and announces it to the network, which hands it to the acceptor of its
 * port on the clock's next turn; requests are recorded and answered from the served pages in a
 * like way. Reports to the client run inside the call that causes them, after the state has
 * changed. Delayed work depends on the clock being advanced.
 */
#include "support/FakeNetwork.h"

#include "platform/events/EventLoop.h"
#include "platform/net/Url.h"

#include <algorithm>

namespace kestrova {

using State = FakeConnection::State;

class FakeSocket final : public Socket {
public:
    explicit FakeSocket(FakeNetwork& network) : _network(network) {}
    ~FakeSocket() override { close(); }

    void connect(const std::string& host, int port) override {
        // Ends the earlier attempt, whose connection object stays closed for good, as each attempt
        // gets a new one.
        close();
        _link = make<FakeConnection>();
        _link->host = host;
        _link->port = port;
        _link->_client = this;
        // The deadline holds the link itself, not the socket's current one, so it can never fail a
        // later attempt.
        deadline = after(connectTimeout, [link = _link] { link->fail(); });
        _network.announce(_link);
    }

    void close() override {
        deadline.cancel();
        // The link is marked closed without a report, since the client itself asked for this. The
        // destructor comes here too, so a link that is not closed still has a living `_client`.
        if (const Ref<FakeConnection> link = std::exchange(_link, nullptr))
            link->state = State::closed;
    }

    bool connected() const override { return _link && _link->state == State::open; }

    void write(std::string_view bytes) override {
        if (!connected())
            return;
        _link->written += bytes;
        if (_link->onWritten)
            _link->onWritten(bytes);
    }

    Handle deadline;

private:
    FakeNetwork& _network;
    Ref<FakeConnection> _link;
};

namespace {

// Takes the callback by value, so it outlives a socket that is destroyed or given new callbacks
// while it runs.
template <class Function, class... Args>
void report(Function callback, const Args&... args) {
    if (callback)
        EventLoop::call([&] { callback(args...); });
}

} // namespace

void FakeConnection::accept() {
    if (state != State::connecting)
        return;
    state = State::open;
    _client->deadline.cancel();
    report(_client->onConnect);
}

void FakeConnection::fail() {
    // Once the state is closed, `_client` may be gone and must not be touched.
    if (state == State::closed)
        return;
    // Closing first cancels the deadline and lets the client connect again from within `onError`.
    _client->close();
    report(_client->onError, "connection failed");
}

void FakeConnection::feed(std::string_view bytes) {
    if (state == State::open)
        report(_client->onData, bytes);
}

void FakeConnection::close() {
    // An attempt that was not yet accepted is left as it is; `fail` is what ends one.
    if (state != State::open)
        return;
    _client->close();
    report(_client->onClose);
}

FakeRequest::FakeRequest(HttpRequest sent, LoadCallbacks callbacks)
    : Load(std::move(callbacks)), request(std::move(sent)) {
    if (Url::isWebAddress(request.url))
        failAfter(request.timeout, "request timed out");
    else
        failAfter(0ms, "not a web address");
}

void FakeRequest::respond(const std::string& body) {
    // A body of exactly `maxBytes` still passes; one byte more fails the request.
    if (body.size() > request.maxBytes)
        return fail();
    progress(body.size(), body.size());
    complete(body);
}

std::optional<std::string> FakeRequest::variable(std::string_view name) const {
    const auto found = std::ranges::find(request.variables, name, &UrlVariables::value_type::first);
    // A missing variable gives none, while one that was sent empty gives an empty string. Of equal
    // names the first counts.
    return found == request.variables.end() ? std::nullopt : std::optional{found->second};
}

std::unique_ptr<Socket> FakeNetwork::makeSocket() {
    return std::make_unique<FakeSocket>(*this);
}

Handle FakeNetwork::send(HttpRequest request, LoadCallbacks callbacks) {
    const auto sent = requests.emplace_back(make<FakeRequest>(std::move(request), std::move(callbacks)));
    for (const auto& page : _pages)
        if (page.second && sent->request.url.find(page.first) != std::string::npos)
            _answers.add(after(0ms, [sent, body = *page.second] { sent->respond(body); }));
    return Handle{sent};
}

std::vector<Ref<FakeRequest>> FakeNetwork::requestsTo(std::string_view urlPart) const {
    std::vector<Ref<FakeRequest>> found;
    std::ranges::copy_if(requests, std::back_inserter(found), [&](const Ref<FakeRequest>& sent) {
        return sent->request.url.find(urlPart) != std::string::npos;
    });
    return found;
}

// The reference stays valid after the temporary list is gone, because `requests` shares the
// object.
FakeRequest& FakeNetwork::pending(std::string_view urlPart) const {
    for (const Ref<FakeRequest>& sent : requestsTo(urlPart))
        if (sent->active())
            return *sent;
    throw std::logic_error("no request to " + std::string{urlPart} + " is waiting");
}

void FakeNetwork::announce(const Ref<FakeConnection>& connection) {
    connections.push_back(connection);
    _answers.add(after(0ms, [this, connection] {
        // The acceptor is looked up only now, so `listen` may still be called after the client's
        // attempt. It is copied, as it may replace itself while it runs. With none, the attempt
        // waits for its deadline.
        if (const Acceptor acceptor = _acceptors[connection->port]; acceptor && connection->state == State::connecting)
            acceptor(connection);
    }));
}

} // namespace kestrova
