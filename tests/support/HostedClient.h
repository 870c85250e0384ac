#pragma once

#include "host/TestHost.h"
#include "platform/net/QtNetwork.h"
#include "support/ClientDriver.h"

namespace kestrova {

/// A fresh client and the local test host in one process: real sockets between them, and one manual clock.
class HostedClient : public ClientDriver {
public:
    /// Not started yet, so that the host, the settings or the size can first be changed.
    explicit HostedClient(const host::HostOptions& options = {});
    ~HostedClient() override { stop(); }

    /// Lets the sockets work, while the clock stands still, until the condition holds. Throws when it never does.
    void await(std::string_view what, const std::function<bool()>& condition);

    /// Starts the client and takes it to the lobby, with its rooms, as a guest.
    void logIn();

    QtNetwork network;
    host::TestHost host;
};

} // namespace kestrova
