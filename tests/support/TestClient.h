#pragma once

#include "support/ClientDriver.h"
#include "support/FakeServer.h"

namespace kestrova {

/// A fresh client whose servers are played by the test. An uncaught error in it fails the test.
class TestClient : public ClientDriver {
public:
    static constexpr int LOBBY_PORT = 11011;
    static constexpr int TABLE_PORT = 11021;

    /// Not started yet, so that a test can first change the settings or the size.
    TestClient();
    ~TestClient() override;

    /// Starts the client and lets it load its skin and its texts.
    void load();

    FakeNetwork network;
    FakeServer lobby{network, LOBBY_PORT};
    FakeServer table{network, TABLE_PORT};
};

} // namespace kestrova
