#pragma once

#include "host/TestHost.h"
#include "support/ClientDriver.h"
#include "support/MeteredNetwork.h"

namespace kestrova {

/// A fresh client and the local test host in one process: real sockets between them, and one manual clock.
class HostedClient : public ClientDriver {
public:
    /// Not started yet, so that the host, the settings or the size can first be changed.
    explicit HostedClient(const host::HostOptions& options = {});
    ~HostedClient() override { stop(); }

    /// Time passes in short steps, and before each everything that was sent arrives, so a run can be repeated exactly.
    /// `clock.advance` lets time pass over a line that delivers nothing.
    void advance(Millis time = 0ms) override;

    /// Lets the sockets work, while the clock stands still, until the condition holds. Throws when it never does.
    void await(std::string_view what, const std::function<bool()>& condition);

    /// Starts the client and takes it to the lobby, with its rooms, as a guest.
    void logIn();

    MeteredNetwork network;
    host::TestHost host;

private:
    void deliver();
};

} // namespace kestrova
