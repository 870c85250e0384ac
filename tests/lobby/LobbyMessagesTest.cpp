/*
 * Tests what bodies from the lobby server do to the models, the screen and the requests that
 * follow. Each test starts from a client that has logged in, sends raw bodies through the fake
 * lobby server and then reads the outcome. In a body, "]" closes the code and the token and "["
 * parts the fields, so an empty field still keeps its place.
 */
#include "common/promotion/FiltersParmas.h"
#include "controllers/ComController.h"
#include "lobby/LobbyClient.h"
#include "support/StandIns.h"

#include <nlohmann/json.hpp>

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LobbyMessages : testing::Test, LobbyClient {
    LobbyMessages() { logIn(); }

    /// Each room as "name type stake filter".
    static std::string rooms() {
        std::vector<std::string> described;
        // The rooms come in the order of their names as text, not of their arrival, so 1000 stands
        // before 500.
        for (const auto& [name, room] : Manager::M().lobbyModel->rooms)
            described.push_back(
                name + ' ' + room->gameType + ' ' + Str::of(room->stake) + ' ' +
                Str::separated(std::array{room->minRank, room->timeToPlay, room->timeToPlayFilterValue}, "|"));
        return Str::separated(described, ", ");
    }

    // The numbers 11 to 16 all differ, so that a field read from the wrong place shows in the
    // promotion request.
    void sendAccountData(std::int64_t registrationDay, int firstDepositDate = -1) {
        lobby.send(Message{
            "AI",
            "",
            {0, "", "", "", "", "", "", "", 3, "DE", registrationDay, firstDepositDate, 11, 12, 13, 14, 15,
             16}}.body());
    }

    static std::string figures() {
        // The factor 1.0 makes doubles of the integers, since braces refuse the narrowing from
        // int.
        return Str::separated(std::array<double, 5>{1.0 * user().rank(), 1.0 * user().level, 1.0 * user().xp,
                                                    user().balance(), 1.0 * user().userStatus},
                              " ");
    }
};

// A tree nests room name, stake, rule and game ids. In the first row, room 500 at stake 600 keeps
// the rule 2|7|8 because game 3 is among its ids. A part that is missing or no number counts as 0,
// so "x|1" becomes 0|1|0. A rule offering only game 6 is passed over for the next one, and a room
// left without a rule is dropped.
TEST_F(LobbyMessages, RoomsComeFromKnownNamesWithAPlayableGame) {
    const struct {
        std::string ringTree;
        std::string tournamentTree;
        std::string rooms;
    } cases[] = {
        {"500{600{2|7|8{1`3}}}", "", "500 P 600 2|7|8"},
        {"", "D{1000{4{6`10}}`750{0{1}}}`J{50{x|1{9}}}", "1000 S 1000 4|0|0, J P 50 0|1|0"},
        {"500{500{1{3}}}", "D{500{2{3}}}", "500 P 500 1|0|0"},
        {"500{500{1{6}2{3}}}", "", "500 P 500 2|0|0"},
        {"500{500{0{6}}}", "", ""},
        {"D{500{0{3}}}", "", ""},
        {"750{750{0{3}}}", "", ""},
        {"500{500{{3}}}", "", ""},
        {"500`1000{1000`}1500{1500{0`}}", "", ""},
        {"}}}{{{", std::string(5000, '{'), ""},
    };
    for (const auto& row : cases) {
        // Replies only add rooms, so those of the previous row have to go first.
        Manager::M().lobbyModel->rooms.clear();
        lobby.send("AQ]]0[" + row.ringTree + '[' + row.tournamentTree);
        EXPECT_EQ(rooms(), row.rooms) << row.ringTree;
    }
}

// The 9 sent later for room 500 loses to the stored 1, and a reply without fields removes nothing.
TEST_F(LobbyMessages, ALaterRoomsReplyOnlyAddsWhatIsMissing) {
    lobby.send("AQ]]0[[D{500{1{3}}}");
    lobby.send("AQ]]0[[D{500{9{3}}1000{2{3}}}");
    lobby.send("AQ]]");
    EXPECT_EQ(rooms(), "1000 S 1000 2|0|0, 500 S 500 1|0|0");
    EXPECT_TRUE(canTouch("room_1000"));
}

TEST_F(LobbyMessages, TheAccountDataGoesToThePromotionRules) {
    // A first deposit date of 0 gives status 2 and only -1 gives 1, so zero is not taken for a
    // missing date.
    sendAccountData(20000, 0);
    EXPECT_EQ(user().userStatus, 2);
    sendAccountData(20000, -1);
    EXPECT_EQ(user().userStatus, 1);

    const auto posts = network.requestsTo("http://web.test/bosSets.php");
    ASSERT_EQ(posts.size(), 2);
    const FiltersParmas expected{.pData = "1",
                                 .country = "DE",
                                 .firstDepositDate = -1,
                                 .langId = "en",
                                 .lastDepositDate = 11,
                                 .maxDepositAmount = 12,
                                 .registrationDate = 20000,
                                 .skinId = "20",
                                 .userStatus = 1,
                                 .vip_id = 3,
                                 .numSessions = 1,
                                 .balance = 10000,
                                 .lastDepositAmount = 13,
                                 .firstDepositAmount = 14,
                                 .totalDepositAmount = 15,
                                 .averageDepositAmount = 16,
                                 .rank_level = 2,
                                 .ukey = 42};
    EXPECT_EQ(posts.back()->variable("data"), expected.map().dump());
}

TEST_F(LobbyMessages, EachKindOfReturnIsReportedOnce) {
    auto& events = StandIns::attribution().events;
    events.clear();
    const std::int64_t today = clock.unixMillis() / 86'400'000;
    // The second 7 adds no event, nor does 8, because day 0 or 1 has already used up the one for
    // any other day.
    for (const int day : {0, 1, 7, 7, 8, 2, 14, 30})
        sendAccountData(today - day);
    // The distance from this day to today does not fit into an int.
    sendAccountData(std::numeric_limits<int>::min());

    using testing::Pair;
    EXPECT_THAT(events, ElementsAre(Pair("Returned Any Other Day", "0"), Pair("Returned 7D", "0"),
                                    Pair("Returned 2D", "0"), Pair("Returned 14D", "0"), Pair("Returned 30D", "0")));
}

TEST_F(LobbyMessages, APushedUpdateChangesOnlyWhatItNames) {
    lobby.send("T0]]4[15[70[99.5[2");
    EXPECT_EQ(figures(), "4 15 70 99.5 2");
    EXPECT_EQ(text("level_txt"), "15");
    // Only the fourth field is filled: its 0 sets the balance, while the empty ones leave their
    // figures alone.
    lobby.send("T0]][[[0[");
    lobby.send("T0]]");
    EXPECT_EQ(figures(), "4 15 70 0 2");
}

TEST_F(LobbyMessages, TheBalanceArrivesAtATableWithoutReleasingItsQueue) {
    sitDown();
    // The flag is raised by hand, as if the table were busy with a command, and messages from the
    // lobby must not lower it.
    Manager::C().tableComController->setCOMMAND_IN_PROCESS(true);
    for (const char* const body : {"A1]]", "A2]]", "AR]]", "A4]]0[[[[777"})
        lobby.send(body);
    EXPECT_EQ(text("balance_txt"), "$777");
    EXPECT_TRUE(Manager::C().tableComController->COMMAND_IN_PROCESS());
}

TEST_F(LobbyMessages, AForcedLogoutEndsTheSessionForGood) {
    const std::pair<std::string, std::string> alerts[] = {
        {"1", "duplicateLogin_txt"}, {"2", "banLogin_txt"}, {"3", ""}};
    for (const auto& [reason, alert] : alerts) {
        SCOPED_TRACE(reason);
        logIn();
        sitDown();
        device.quits = 0;
        lobby.send("C2]]" + reason);
        // A minute leaves time for a reconnect, which must not happen.
        advance(1min);
        EXPECT_FALSE(lobby.connected());
        EXPECT_THAT(table.received("BD"), IsEmpty());
        EXPECT_TRUE(Manager::V().showsScreen("lobby"));
        EXPECT_EQ(message(), alert);
        if (!alert.empty()) {
            tap("btn_mc");
            EXPECT_EQ(device.quits, 1);
        }
    }
}

} // namespace
} // namespace kestrova
