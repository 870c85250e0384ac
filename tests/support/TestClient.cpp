/*
 * Sets up a client whose web and game servers are fakes that the test controls. The constructor
 * prepares the settings, the configuration and the lobby's greeting, `load` starts the client with
 * them, and `logIn` goes on to send the account's reply. Errors that the client gathered are
 * reported as test failures at the end.
 */
#include "support/TestClient.h"

#include "common/communication/Message.h"
#include "controllers/SharedObjectController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"

#include <gtest/gtest.h>

namespace kestrova {

std::string TestAccount::loginReply() const {
    return Message{"G0",
                   "token",
                   {newUser ? 2 : 1, "", ukey, bonuses, level, rank, "", balance, xp, levelXp, 0, 0, "", "", 0,
                    freerollMeter, "~", "~", 0}}
        .body();
}

TestClient::TestClient() {
    settings = {.env = Consts::ENV_DEV,
                .cipherKey = TEST_CIPHER_KEY,
                .webHost = "web.test",
                .materialsHost = "materials.test",
                .supportHost = "support.test",
                .fbUrl = "http://pictures.test/",
                .yahooUrl = "http://backend.test/avatar/",
                .standInServices = true};
    // The ids and ports must match `SERVER_ID`, `LOBBY_PORT` and `TABLE_PORT`, where the fake
    // servers listen.
    network.serve("/config.php", R"({"version": "1", "lang": "en", "pData": "1^1^1^0^1^1^i^0", "servers": {
        "lobby": [{"serverId": 111, "host": "lobby.test", "port": 11011}],
        "table": [{"serverId": 111, "host": "table.test", "port": 11021}]}})");
    lobby.replyTo("C1", {"C1]]"});
}

TestClient::~TestClient() {
    // The fake network and servers are members of this class and go before the base class does, so
    // the client must stop while they still exist. Stopping first also lets its last errors be
    // reported.
    stop();
    for (const std::string& error : errors)
        ADD_FAILURE() << "uncaught error: " << error;
}

void TestClient::load() {
    start();
    advance();
}

void TestClient::logIn(const TestAccount& account) {
    load();
    if (canTouch("guestLogin_btn"))
        tap("guestLogin_btn");
    // This must be saved before the reply arrives, because the login decides whether the tutorial
    // opens.
    if (!account.firstRun)
        Manager::C().sharedObjectController->saveParam("hadFirstRun", true);
    lobby.send(account.loginReply());
    advance();
}

} // namespace kestrova
