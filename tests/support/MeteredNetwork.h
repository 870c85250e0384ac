#pragma once

#include "host/Channel.h"
#include "platform/net/QtNetwork.h"

#include <map>

namespace kestrova {

/// The real network, keeping count of what it carries, so that a test can tell when nothing is on its way any more.
class MeteredNetwork final : public QtNetwork {
public:
    std::unique_ptr<Socket> makeSocket() override;
    Handle send(HttpRequest request, LoadCallbacks callbacks) override;

    /// Whether an HTTP request is open.
    bool awaitsReply() const;
    /// Whether both ends agree that there is a connection, or none, and each has read all that the other wrote.
    bool isLevelWith(const host::Channel& server) const;

private:
    class MeteredSocket;

    struct Line {
        enum class State { closed, connecting, open };

        State state = State::closed;
        host::Traffic traffic;
    };

    /// The latest connection to each port.
    std::map<int, Ref<Line>> _lines;
    /// Each lives while its request is open.
    std::vector<std::weak_ptr<void>> _requests;
};

} // namespace kestrova
