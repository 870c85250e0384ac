#pragma once

#include "support/ClientDriver.h"
#include "support/FakeServer.h"

namespace kestrova {

/// The account that the lobby server answers a login with.
struct TestAccount {
    /// The body of the reply "G0", whose token is "token".
    std::string loginReply() const;

    bool newUser = false;
    /// Whether this device has not seen the user before, so that the tutorial opens.
    bool firstRun = false;
    int ukey = 42;
    /// The rows as they travel, such as "0^1^700^2^25^3^50~".
    std::string bonuses = "~";
    int level = 5;
    int rank = 2;
    double balance = 10000;
    int xp = 30;
    int levelXp = 120;
    int freerollMeter = 0;
};

/// A fresh client whose servers are played by the test. An uncaught error in it fails the test.
class TestClient : public ClientDriver {
public:
    /// Of both configured servers.
    static constexpr int SERVER_ID = 111;
    static constexpr int LOBBY_PORT = 11011;
    static constexpr int TABLE_PORT = 11021;

    /// Not started yet, so that a test can first change the settings or the size.
    TestClient();
    ~TestClient() override;

    /// Starts the client and lets it get its configuration, its skin, its texts and the lobby server's greeting.
    void load();
    /// Starts the client and takes it to the lobby as a guest. Nothing that it asks for after the login is answered.
    void logIn(const TestAccount& account = {});

    FakeNetwork network;
    FakeServer lobby{network, LOBBY_PORT};
    FakeServer table{network, TABLE_PORT};
};

} // namespace kestrova
