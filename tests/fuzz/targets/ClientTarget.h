#pragma once

#include "fuzz/FuzzTarget.h"
#include "support/TestClient.h"

namespace kestrova {

/// A target that gives each input to a client in its lobby. An error that reaches the event loop is a finding.
class ClientTarget : public FuzzTarget, protected TestClient {
public:
    ClientTarget();

    void run(std::string_view input) final;

protected:
    /// Brings the client back to its lobby, by a new start if need be.
    virtual void prepare();
    virtual void feed(std::string_view input) = 0;

    /// The message is lost when there is no connection, or when it fits no frame.
    static void deliver(FakeServer& server, std::string_view body);
    /// Answers the requests that wait.
    void answer(std::string_view urlPart, std::string_view reply) const;
    void touchAround(std::size_t seed, int touches);

private:
    bool returnToLobby();

    bool _started = false;
};

} // namespace kestrova
