/*
 * Wraps the Qt network to tell whether anything is still on its way. Each socket counts its bytes
 * in a line record, filed under its port, and each request leaves a token that dies when the
 * request ends. Comparing a line with the server's own counts shows whether both ends have seen
 * the same bytes, which is what a caller waits for before it moves the clock.
 */
#include "support/MeteredNetwork.h"

#include <algorithm>

namespace kestrova {

class MeteredNetwork::MeteredSocket final : public Socket {
public:
    MeteredSocket(MeteredNetwork& network, std::unique_ptr<Socket> socket)
        : _network(network), _socket(std::move(socket)) {
        // The client's callbacks are looked up when an event comes, so they may be set after the
        // socket was made.
        _socket->onConnect = [this] { enter(Line::State::open, onConnect); };
        _socket->onClose = [this] { enter(Line::State::closed, onClose); };
        _socket->onError = [this](const std::string& reason) { enter(Line::State::closed, onError, reason); };
        _socket->onData = [this](std::string_view bytes) {
            // Counted before the report, because the client's callback may destroy this socket.
            _line->traffic.read += bytes.size();
            enter(Line::State::open, onData, bytes);
        };
    }
    ~MeteredSocket() override { close(); }

    void connect(const std::string& host, int port) override {
        close();
        // Each attempt starts a new record with fresh counts and replaces the port's old one. A
        // socket that closes late then marks only its own record.
        _line = _network._lines[port] = std::make_shared<Line>(Line{.state = Line::State::connecting});
        // Passed on here because the client may change its timeout up to the moment it connects.
        _socket->connectTimeout = connectTimeout;
        _socket->connect(host, port);
    }

    void close() override {
        _line->state = Line::State::closed;
        _socket->close();
    }

    bool connected() const override { return _socket->connected(); }

    void write(std::string_view bytes) override {
        _line->traffic.written += bytes.size();
        _socket->write(bytes);
    }

private:
    /// The callback is a copy, since it may destroy the socket.
    template <class Report, class... Args>
    void enter(Line::State state, Report report, const Args&... args) {
        _line->state = state;
        if (report)
            report(args...);
    }

    MeteredNetwork& _network;
    const std::unique_ptr<Socket> _socket;
    // There is a record from the start, so closing a socket that never connected has something to
    // mark.
    Ref<Line> _line = std::make_shared<Line>();
};

std::unique_ptr<Socket> MeteredNetwork::makeSocket() {
    return std::make_unique<MeteredSocket>(*this, QtNetwork::makeSocket());
}

Handle MeteredNetwork::send(HttpRequest request, LoadCallbacks callbacks) {
    // The request ends with one of its callbacks, or is cancelled and lets go of both.
    const auto open = std::make_shared<Ref<bool>>(std::make_shared<bool>());
    std::erase_if(_requests, [](const auto& earlier) { return earlier.expired(); });
    _requests.push_back(*open);
    for (auto* const callback : {&callbacks.onComplete, &callbacks.onError})
        *callback = [open, report = *callback](const std::string& outcome) {
            // Reset before the report, so the request no longer counts as open while the client
            // handles its outcome.
            open->reset();
            if (report)
                report(outcome);
        };
    return QtNetwork::send(std::move(request), std::move(callbacks));
}

bool MeteredNetwork::awaitsReply() const {
    // With no requests at all, nothing is awaited.
    return !std::ranges::all_of(_requests, &std::weak_ptr<void>::expired);
}

bool MeteredNetwork::isLevelWith(const host::Channel& server) const {
    const auto found = _lines.find(server.port());
    const Line line = found == _lines.end() ? Line{} : *found->second;
    // A closed line is level once the server has noticed the end too; byte counts no longer
    // matter.
    if (line.state == Line::State::closed)
        return !server.connected();
    // If the client has written 120 bytes and the server has read 100, 20 are still under way and
    // the line is not level. An attempt that is still connecting is not level either.
    return line.state == Line::State::open && server.connected() && line.traffic.written == server.traffic().read &&
           line.traffic.read == server.traffic().written;
}

} // namespace kestrova
