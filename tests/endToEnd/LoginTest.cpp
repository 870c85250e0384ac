/*
 * Plays sessions of a client against the host inside HostedClient. After a login the tests compare
 * the client's model with the host's account, break the lobby connection, or ask the cashier
 * directly. The fixture's destructor fails a test whose client has noted errors on the way.
 */
#include "controllers/ComController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/DailyBonusModel.h"
#include "models/LobbyModel.h"
#include "platform/data/Json.h"
#include "support/HostedClient.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

class OverLoopback : public testing::Test {
protected:
    ~OverLoopback() override { EXPECT_THAT(client.errors, testing::IsEmpty()); }

    static ActivePlayerModel& user() { return *Manager::M().activePlayerModel; }

    // The reply is written to a local through a reference, so the wait must outlast the request. A
    // request that ends without completing leaves a default Json.
    Json askCashier(const UrlVariables& variables) {
        Json answer;
        const Handle request = client.network.send(
            {.url = client.settings.depositUrl(), .method = HttpRequest::Method::post, .variables = variables},
            {.onComplete = [&](const std::string& reply) { answer = Json::parse(reply).value(); }});
        client.await("the cashier", [&] { return !request.active(); });
        return answer;
    }

    HostedClient client;
};

TEST_F(OverLoopback, ANewcomerReachesTheLobbyAndComesBackToADailyBonus) {
    client.logIn();
    EXPECT_TRUE(Manager::V().showsScreen("lobby"));
    EXPECT_TRUE(user().newUser);
    EXPECT_EQ(client.host.account.name, user().firstName);
    EXPECT_EQ(user().balance(), client.host.account.balance);
    EXPECT_EQ(Manager::M().lobbyModel->rooms.size(), Consts::LOBBY_COVERS_ORDER.size());

    client.logIn();
    EXPECT_FALSE(user().newUser);
    EXPECT_EQ(Manager::M().dailyBonusModel->basePrize(), 500);
    // The host has already credited the bonus, while the client still holds the balance without
    // it.
    EXPECT_EQ(user().balance() + Manager::M().dailyBonusModel->bonusAmount, client.host.account.balance);
}

TEST_F(OverLoopback, TheSessionGoesOnAfterTheServerClosedTheConnection) {
    client.logIn();
    ComController& channel = *Manager::C().lobbyComController;
    client.host.lobby.channel.drop();
    // The loss has to be seen first, or the old connection could still count as connected and end
    // the next wait at once.
    client.await("the loss", [&] { return client.message() == "disconnectFromServer_txt"; });
    client.await("the greeting", [&] { return channel.isConnected(); });
    EXPECT_EQ(client.message(), "");

    // The client is not told of the change, so it has to ask over the new connection.
    client.host.account.balance = 123;
    channel.send("A4");
    client.await("the balance", [] { return user().balance() == 123; });
}

TEST_F(OverLoopback, TheHostCreditsEachPurchaseOnceAndOnlyToTheSession) {
    client.logIn();
    const double before = client.host.account.balance;
    const Json offer = askCashier({{"cmd", "getPackages"}})["offers"].items().at(1);
    const auto deposit = [&](const std::string& token) {
        return askCashier(
            {{"cmd", "deposit"}, {"login_token", token}, {"packageID", offer["ID"].text()}, {"transID", "a+b"}});
    };

    // All three deposits share one transID. The refused token does not use it up, the first valid
    // one does, and the repeat gets 810 and adds nothing.
    EXPECT_EQ(deposit("stolen")["result"].text(), "ERROR");
    EXPECT_EQ(deposit(user().loginToken)["result"].text(), "OK");
    EXPECT_EQ(deposit(user().loginToken)["errNum"].integer(), 810);
    EXPECT_EQ(client.host.account.balance, before + offer["QUANTITY"].real());
}

} // namespace
} // namespace kestrova
