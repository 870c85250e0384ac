/*
 * Checks how the lobby and table channels connect, retry and work through their messages. The
 * Connection tests let servers refuse, stay silent or drop, move the clock by hand and count the
 * attempts. Queue builds on a loaded client and registers two codes: HOLD leaves a BusyMark in
 * animation, and WORK notes its number. Messages wait while a mark is held, and releasing it runs
 * them before release returns, which is why the tests can look at worked directly afterwards.
 */
#include "common/utils/events/ListenerGroup.h"
#include "controllers/BusyMark.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/TableModel.h"
#include "support/TestTable.h"

#include <gmock/gmock.h>

#include <numeric>

namespace kestrova {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Connection : public testing::Test {
protected:
    static ComController& lobbyChannel() { return *Manager::C().lobbyComController; }
    static ComController& tableChannel() { return *Manager::C().tableComController; }

    TestClient client;
};

TEST_F(Connection, RetriesGoRoundTheLobbyServersEverMoreSlowlyAndThenGiveUp) {
    std::vector<int> ports;
    std::vector<double> times;
    for (const int port : {1, 2})
        client.network.listen(port, [&](const Ref<FakeConnection>& attempt) {
            ports.push_back(attempt->port);
            times.push_back(client.clock.now().count());
            attempt->fail();
        });
    client.network.serve("/config.php", R"({"lang": "en", "servers": {"lobby": [{"port": 1}, {"port": 2}]}})");
    client.load();
    client.advance(1500ms);
    // The servers take turns. The first three retries come at once, the next four wait 250 ms each
    // and the eighth waits 500 ms, which gives the nine times below.
    EXPECT_THAT(ports, ElementsAre(1, 2, 1, 2, 1, 2, 1, 2, 1));
    EXPECT_THAT(times, ElementsAre(0, 0, 0, 0, 250, 500, 750, 1000, 1500));
    EXPECT_EQ(client.message(), "");

    client.advance(1h);
    // This is the first attempt and 36 retries for each of the two servers. Only then does the
    // window appear.
    EXPECT_THAT(ports, SizeIs(73));
    EXPECT_EQ(client.message(), "cantConnectToServer_txt");
    client.tap("btn_mc.btn");
    EXPECT_EQ(client.device.quits, 1);
}

TEST_F(Connection, ASilentServerIsGivenUpAfterTenSeconds) {
    // With no listener function the attempt is neither accepted nor refused, so only the time
    // limit can end it.
    client.network.listen(TestClient::LOBBY_PORT, nullptr);
    client.load();
    client.advance(9999ms);
    EXPECT_THAT(client.network.connections, SizeIs(1));
    client.advance(1ms);
    EXPECT_THAT(client.network.connections, SizeIs(2));
}

TEST_F(Connection, AClosedConnectionIsMadeAgainBehindAWindowWithoutANewLogin) {
    client.logIn();
    client.lobby.takeReceived();
    client.lobby.drop();
    EXPECT_EQ(client.message(), "disconnectFromServer_txt");
    EXPECT_FALSE(lobbyChannel().isConnected());

    client.advance();
    EXPECT_EQ(client.message(), "");
    // The greeting goes out again with the token of the first login. A new login would show here
    // as a further message.
    EXPECT_THAT(client.lobby.received(), ElementsAre("C1]token]en[1.05[[[20"));
    EXPECT_TRUE(lobbyChannel().isConnected());
}

TEST_F(Connection, TheGreetingRestoresTheRetriesAndTheLastWindowNamesTheLoss) {
    // The refusals during load use up some retries before the server accepts. If the greeting did
    // not restore them, fewer than 36 would be left after the drop below.
    client.lobby.refusing = true;
    client.load();
    client.lobby.refusing = false;
    client.advance(1s);
    ASSERT_TRUE(lobbyChannel().isConnected());

    client.lobby.refusing = true;
    client.lobby.attempts = 0;
    client.lobby.drop();
    client.advance(10min);
    EXPECT_EQ(client.lobby.attempts, 1 + 36);
    EXPECT_EQ(client.message(), "disconnectFromServer_txt");
    client.tap("close_btn");
    EXPECT_EQ(client.message(), "") << "the reconnect window must not be left beneath";
}

TEST_F(Connection, TheTableChannelRetriesItsOwnServerUntilTheTableIsLeft) {
    client.logIn();
    // The map names a different server as a decoy. The attempts have to reach the host and port of
    // the tableModel instead.
    tableChannel().setServerMap({{112, "other.test", 9}});
    Manager::M().tableModel->host = "table.test";
    Manager::M().tableModel->port = TestClient::TABLE_PORT;
    client.table.refusing = true;
    tableChannel().connectToServer();
    client.advance(600ms);
    // The attempts fall at 0, 0, 0, 0, 250 and 500 ms. The seventh would be due at 750 ms, and
    // closeConnection cancels it.
    EXPECT_EQ(client.table.attempts, 6);

    tableChannel().closeConnection();
    client.advance(1min);
    EXPECT_EQ(client.table.attempts, 6);
    EXPECT_EQ(client.message(), "");
}

TEST_F(Connection, TheLobbyIsKeptAliveForAnHourWhateverTheDeviceClockSays) {
    constexpr std::int64_t twoHours = 2 * 3'600'000;
    client.logIn();
    client.lobby.takeReceived();
    // startDate shifts the date of the device but not the time that passes. It jumps two hours
    // ahead, then four back, and neither jump may end the session early or stretch it.
    client.clock.startDate += twoHours;
    client.advance(30min);
    client.clock.startDate -= 2 * twoHours;
    client.advance(30min);
    // One XX goes out every five minutes, so an hour has 12. Five minutes later the session ends,
    // and the single attempt shows that no reconnect follows.
    EXPECT_THAT(client.lobby.received(), AllOf(SizeIs(12), Each("XX]]")));
    EXPECT_EQ(client.message(), "");

    client.advance(5min);
    EXPECT_EQ(client.message(), "invalidLoginToken_txt");
    EXPECT_FALSE(client.lobby.connected());
    EXPECT_EQ(client.lobby.attempts, 1);
}

TEST(Channels, EachRunsOnlyItsOwnHandlersAndRaisesEveryCode) {
    TestTable client;
    client.enter({});
    std::vector<std::string> events;
    ListenerGroup listeners;
    for (const char* code : {"A4", "BH"})
        listeners.add([&](const Event& event) { events.push_back(event.type); }, Manager::dispatcher(), code);
    const ActivePlayerModel& user = *Manager::M().activePlayerModel;

    client.lobby.send("BH]token]0[777");
    client.table.send("A4]token]0[[[[888");
    EXPECT_EQ(user.balance(), 10000) << "a code of the other channel runs nothing";
    client.lobby.send("A4]token]0[[[[999");
    EXPECT_EQ(user.balance(), 999);
    client.table.send("BH]token]0[555");
    EXPECT_EQ(user.balance(), 555);
    // Four messages raise four events although two of them changed nothing: the event does not
    // depend on a handler for that code in the channel.
    EXPECT_THAT(events, ElementsAre("BH", "A4", "A4", "BH"));
}

class Queue : public Connection {
protected:
    using Handler = std::function<void(const Message&)>;

    Queue() {
        client.load();
        // This mark outlives its handler, as that of a running animation does, and keeps the
        // channel busy until a test releases it. The mark in WORK ends with its handler.
        handle("HOLD", [this](const Message&) { animation = BusyMark{lobbyChannel()}; });
        handle("WORK", [this](const Message& message) {
            const BusyMark busy{lobbyChannel()};
            worked.push_back(message.integer(0));
        });
    }

    void handle(const std::string& code, Handler handler) {
        struct Command final : ICommand {
            explicit Command(Handler function) : run(std::move(function)) {}
            void execute(const Message& message) override { run(message); }
            Handler run;
        };
        lobbyChannel().cmdHandler.registerCommand(code, std::make_unique<Command>(std::move(handler)));
    }

    void send(std::initializer_list<const char*> bodies) {
        for (const char* body : bodies)
            client.lobby.send(body);
    }

    std::vector<int> worked;
    BusyMark animation;
};

TEST_F(Queue, MessagesWaitForTheMarkAndTheirEventsComeInnermostFirst) {
    std::vector<std::string> events;
    ListenerGroup listeners;
    for (const char* code : {"HOLD", "WORK", "NONE"})
        listeners.add([&](const Event& event) { events.push_back(event.type); }, Manager::dispatcher(), code);

    send({"HOLD]]", "WORK]]1", "NONE]]"});
    EXPECT_THAT(worked, IsEmpty());
    EXPECT_THAT(events, ElementsAre("HOLD"));

    animation.release();
    EXPECT_THAT(worked, ElementsAre(1));
    // The mark of WORK ends before the event of WORK is raised, and that end already runs the next
    // message. So NONE, which has no handler, tells its event first.
    EXPECT_THAT(events, ElementsAre("HOLD", "NONE", "WORK"));
}

TEST_F(Queue, AHugeBacklogRunsInOrderUpToTheNextAnimation) {
    // With so many messages, running each one inside the end of the one before could exhaust the
    // stack. The second HOLD must stop the run, so -1 is missing until the second release.
    std::vector<int> numbers(50'000);
    std::iota(numbers.begin(), numbers.end(), 0);
    send({"HOLD]]"});
    for (const int number : numbers)
        client.lobby.send("WORK]]" + std::to_string(number));
    send({"HOLD]]", "WORK]]-1"});

    animation.release();
    EXPECT_EQ(worked, numbers);
    animation.release();
    EXPECT_EQ(worked.back(), -1);
}

TEST_F(Queue, AFailingHandlerLeavesNothingLocked) {
    handle("FAIL", [](const Message&) {
        // The handler takes both locks and throws without giving them back. The channel has to
        // undo both, or WORK would wait forever and events would stay blocked.
        lobbyChannel().setCOMMAND_IN_PROCESS(true);
        ManagerModel::BLOCK_EVENTS = true;
        throw std::runtime_error("handler");
    });
    send({"HOLD]]", "FAIL]]", "WORK]]1"});
    animation.release();
    EXPECT_THAT(worked, ElementsAre(1));
    EXPECT_FALSE(ManagerModel::BLOCK_EVENTS);
    EXPECT_THAT(std::exchange(client.errors, {}), ElementsAre("handler"));
}

TEST_F(Queue, AFailingHandlerDoesNotReleaseTheMarkOfTheNext) {
    handle("FAIL", [](const Message&) {
        const BusyMark busy{lobbyChannel()};
        throw std::runtime_error("handler");
    });
    // The mark of FAIL ends while the exception unwinds, and the second HOLD may then take its own
    // mark. Cleaning up after the exception must leave that new mark alone, so WORK keeps waiting.
    send({"HOLD]]", "FAIL]]", "HOLD]]", "WORK]]1"});
    animation.release();
    EXPECT_THAT(worked, IsEmpty());
    EXPECT_THAT(std::exchange(client.errors, {}), SizeIs(1));
}

TEST_F(Queue, AResetDropsWhatWaitsAndVoidsTheMarksBeforeIt) {
    send({"HOLD]]", "WORK]]1"});
    // The old mark is moved out so that the later HOLD can fill animation without releasing it.
    // After the reset the old mark belongs to nothing, and its release must not let WORK 3 past
    // the new HOLD.
    BusyMark stale = std::move(animation);
    lobbyChannel().resetQueue();
    send({"WORK]]2", "HOLD]]", "WORK]]3"});
    stale.release();
    EXPECT_THAT(worked, ElementsAre(2));
}

} // namespace
} // namespace kestrova
