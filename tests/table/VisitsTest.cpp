/*
 * Takes the client through its ways into and out of a table: a seat found by the lobby, an offer
 * to go back, a snapshot, a reconnect and a departure. Server messages go in through the fixture's
 * lobby and table ends, taps stand for the user, and the checks compare the models, the views and
 * what the servers received. Much of it looks for leftovers, so the order of steps within a test
 * matters: an earlier table or message is there to leave something behind for the later checks to
 * find.
 */
#include "table/TableFixture.h"

#include "common/utils/KSTrace.h"
#include "controllers/LobbyController.h"
#include "controllers/StartupController.h"
#include "controllers/TableRules.h"
#include "gameEngine/Rummy51GameLogic.h"
#include "views/table/SeatView.h"
#include "views/table/TableView.h"

namespace kestrova {
namespace {

// Counts the card views inside a named container, so that a test can tell cards drawn twice from a
// model that is right.
struct Visits : TableFixture {
    static bool atTable() { return Manager::V().showsScreen("table"); }
    int cardsShownIn(std::string_view holder) const {
        return static_cast<int>(cardViewsIn(*get<Container>(holder)).size());
    }
};

/// Table 8 of Rummy 51 in the first list, and table 9 of Canasta in the second.
constexpr char BACK_TO_TABLE_8[] = "AA]]x^8^^^^^^^111^3^^D~[x^^^^^^^^111^10^^^9^D~[[1";
// With the first list empty the second one serves. Its records hold the table id further back:
// server 111, game 10, two empty fields, then table 9. The message above carries this table too,
// and the tests expect table 8 from it, so a filled first list goes before the second.
constexpr char BACK_TO_TABLE_9[] = "AA]][x^^^^^^^^111^10^^^9^D~[[1";

TEST_F(Visits, AFoundSeatLeadsToTheTableServerAndTheJoin) {
    logIn();
    lobby.send("AO]]1");
    EXPECT_EQ(message(), "unAbleToFindTable_txt");
    tap("btn_mc.btn");
    // The refusal that has just raised a message must pass in silence once the model describes a
    // trainer table of Rummy 51.
    tableModel().tableType = TYPE_TRAINER;
    tableModel().gameId = GAME_ID_RUMMY51;
    lobby.send("AO]]1");
    EXPECT_EQ(message(), "");

    // The answer to C1 is set up before the seat is announced, so that the handshake can run
    // through and B1 is the last message received. The 7 of the seat answer is the table id and
    // comes back as the first parameter of B1.
    table.replyTo("C1", {"C1]]"});
    lobby.send("AO]]0[111[7");
    advance();
    EXPECT_TRUE(atTable());
    EXPECT_EQ(table.lastReceived(), "B1]]7[0.1[");
    EXPECT_EQ(tableModel().port, TABLE_PORT);
}

TEST_F(Visits, TheWayBackToATableIsOfferedUnlessTheUserAskedForIt) {
    logIn();
    bool& userAsked = Manager::C().lobbyController->userInitiatedBackToTableMessage;
    // A user who asked gets an answer even when there is no table. That answer uses the request
    // up: the next offer arrives without the flag being set again, and it asks before it leads
    // anywhere.
    userAsked = true;
    lobby.send("AA]][[[0");
    EXPECT_EQ(message(), "emptyBackToTable_txt");
    tap("btn_mc.btn");

    lobby.send(BACK_TO_TABLE_8);
    EXPECT_EQ(message(), "backToTable_txt");
    tap("btn_left_mc.btn");
    EXPECT_TRUE(atTable());
    EXPECT_EQ(tableModel().tableId, "8");
    EXPECT_TRUE(TableRules::as<Rummy51GameLogic>());

    // Neither offer disturbs the game that is being played.
    lobby.send(BACK_TO_TABLE_8);
    EXPECT_EQ(message(), "");
    // An offer of the table in play raises no message, while one of another table still asks. The
    // right button declines it, and table 8 stays.
    lobby.send(BACK_TO_TABLE_9);
    tap("btn_right_mc.btn");
    EXPECT_EQ(tableModel().tableId, "8");

    Manager::killTable();
    // Set once more, the flag lets the next offer open its table at once, with no button to tap.
    userAsked = true;
    lobby.send(BACK_TO_TABLE_9);
    EXPECT_TRUE(atTable());
    EXPECT_EQ(std::pair(tableModel().tableId, tableModel().gameId), std::pair(std::string{"9"}, GAME_ID_CANASTA));
}

TEST_F(Visits, ATableOfAGameWithoutRulesIsNotEntered) {
    logIn();
    Manager::C().lobbyController->userInitiatedBackToTableMessage = true;
    lobby.send(BACK_TO_TABLE_8);
    // Rules must have been in place once, or the checks below could not tell a leftover from a
    // fresh start.
    ASSERT_TRUE(TableRules::as<Rummy51GameLogic>());
    Manager::killTable();

    // Rummy 500 has a game id and no rules; the last table's must not serve for it.
    Manager::C().lobbyController->userInitiatedBackToTableMessage = true;
    lobby.send("AA]][x^^^^^^^^111^6^^^12^D~[[1");
    EXPECT_FALSE(atTable());
    // The seat answer names a server and a table but no game, so the game is put into the model by
    // hand for this second way in.
    tableModel().gameId = GAME_ID_RUMMY500;
    lobby.send("AO]]0[111[12");
    EXPECT_FALSE(atTable());
    EXPECT_TRUE(Manager::V().showsScreen("lobby"));
}

TEST_F(Visits, OffersThatComeBeforeTheSkinAreMadeOnceItIsThere) {
    logIn();
    bool& skinLoaded = Manager::C().startupController->graphicLoaded;
    skinLoaded = false;
    lobby.send(BACK_TO_TABLE_8);
    lobby.send(BACK_TO_TABLE_9);
    EXPECT_EQ(message(), "");

    skinLoaded = true;
    Manager::dispatcher().dispatchEvent(Event{GRAPHICS_LOADED_EVENT});
    // One tap enters table 9, the later of the two offers, and no question about table 8 is left
    // behind it.
    tap("btn_left_mc.btn");
    EXPECT_EQ(tableModel().tableId, "9");
    EXPECT_EQ(message(), "");
}

TEST_F(Visits, TheTutorialLeadsBackToTheGameThatItWasOpenedFrom) {
    enter({.gameId = GAME_ID_CANASTA});
    Manager::V().showTutorial(false);
    advance(1s);
    tap("skip_btn");
    advance(1s);
    tap("playNow_btn");
    // Going back to the open game must not ask the lobby for another seat.
    EXPECT_THAT(lobby.received("AO"), IsEmpty());
    EXPECT_EQ(tableModel().gameId, GAME_ID_CANASTA);
}

TEST_F(Visits, ATableThatOpensIsNotHiddenByTheTutorial) {
    logIn({.firstRun = true});
    ASSERT_TRUE(shows("tutorialView"));
    lobby.send(BACK_TO_TABLE_9);
    tap("btn_left_mc.btn");
    // A tutorial still lying over the table would take the touch meant for this button.
    EXPECT_TRUE(canTouch("home_btn"));
}

TEST_F(Visits, ASnapshotSeatsTheUserAtTheBottomAndKnowsWhoMayStillPass) {
    const struct {
        int userSeat;
        int turn;
        int passStatus;
    } cases[] = {
        {1, 2, DRAW_ALLOWED}, {2, 3, DRAW_PICKUP_ALLOWED}, {3, 3, PASS_PICKUP_ALLOWED}, {4, 1, PASS_PICKUP_ALLOWED}};
    for (const auto& row : cases) {
        // Each row sends the same pass status and varies the user's seat and the turn, so the
        // expected status has to be worked out from these two.
        enterNext({.gameId = GAME_ID_GIN,
                   .seats = {1, 2, 3, 4},
                   .userSeat = row.userSeat,
                   .turn = row.turn,
                   .passStatus = PASS_PICKUP_ALLOWED});
        EXPECT_EQ(user().passStatus(), row.passStatus);
        // The seats are expected in playing order from the user's own. For seat 3 of 4 the
        // exchange yields 3, then 3 % 4 + 1 = 4, then 4 % 4 + 1 = 1, then 2.
        int seatId = row.userSeat;
        for (const auto& seat : tableModel().seats())
            EXPECT_EQ(seat->seatId, std::exchange(seatId, seatId % 4 + 1));
    }

    // A watcher sees the next table from seat 1, whichever seat the user had at the last one.
    enterNext({.seats = {1, 2, 3, 4}, .userSeat = 0});
    // The last row left the user in seat 4, so an order kept from that table would start with 4
    // here.
    int seatId = 1;
    for (const auto& seat : tableModel().seats())
        EXPECT_EQ(seat->seatId, seatId++);
}

TEST_F(Visits, AReconnectReplacesTheTableAndTheTurnCanBeFinished) {
    for (const int gameId : VALID_GAME_IDS) {
        SCOPED_TRACE(gameId);
        const bool gin = gameId == GAME_ID_GIN || gameId == GAME_ID_OKLAHOMA;
        TableSnapshot now{
            .gameId = gameId, .userSeat = 3, .turn = 3, .hand = "AH AS AD KD QC", .taken = "QC", .pile = "4D 9C"};
        // Outside the two gin games another player's set lies on the table, so the count of melds
        // after the reconnect shows both that this set came back and that the user's unfinished
        // one did not.
        if (!gin)
            now.melds = {{1, 1, "7C 7D 7S", MELD_TYPE_SET}};
        enterNext(now);
        // Both are lost with the line.
        discard("KD");
        reconnect(now);
        meld("AH AS AD");

        reconnect(now);
        // A table built on top of the old one would show up here as extra players, doubled cards
        // or a surviving meld. The views in the pile's holder are counted apart from the model's
        // two cards.
        EXPECT_EQ(tableModel().numberOfPlayers, 2);
        EXPECT_EQ(hand(), now.hand);
        EXPECT_EQ(pile(), now.pile);
        EXPECT_EQ(cardsShownIn("cardPlaceHolder"), 2);
        EXPECT_EQ(melds().size(), now.melds.size());
        EXPECT_FALSE(shows("meld_100"));

        // The turn works again from its start: the meld that is taken back leaves nothing in what
        // was sent, and the discard is the one message.
        meld("AH AS AD");
        tap("undo_btn.btn");
        discard("KD");
        EXPECT_THAT(sent(), ElementsAre("BA 3 KD"));
    }
}

TEST_F(Visits, AReconnectFindsAPickupWhereItWasLeft) {
    enterNext({.gameId = GAME_ID_RUMMY40, .hand = "KD 9C", .taken = "9C*", .pile = "4D"});
    // Taking back a pickup reaches the server as command 3, the same as a discard.
    tap("undo_pickup_btn.btn");
    EXPECT_THAT(sent(), ElementsAre("BA 3 9C"));

    TableSnapshot canasta{
        .gameId = GAME_ID_CANASTA, .hand = "KD 4D 5D 9C", .taken = "4D 5D 9C*", .pile = "", .pickupPending = true};
    enterNext(canasta);
    // While the pickup is pending, 4D and 5D are kept out of the hand and just 9C shows, yet the
    // undo returns all three.
    EXPECT_EQ(hand(), "KD 9C");
    tap("undo_pickup_btn.btn");
    EXPECT_THAT(sent(), ElementsAre("BA 3 4D5D9C"));
    play({.command = CMD_DISCARD, .cards = "4D 5D 9C"});
    EXPECT_EQ(hand(), "KD");
    EXPECT_EQ(pile(), "4D 5D 9C");

    // With the pickup settled, the same cards belong to the hand: there is nothing to undo, and 5D
    // may be discarded alone.
    canasta.pickupPending = false;
    reconnect(canasta);
    EXPECT_FALSE(shows("undo_pickup_btn"));
    discard("5D");
    EXPECT_THAT(sent(), ElementsAre("BA 3 5D"));
}

TEST_F(Visits, AReconnectFindsTheLayOffTurn) {
    enter({.gameId = GAME_ID_GIN, .hand = "8S KD", .melds = {{.cards = "5S 6S 7S"}}, .knockCard = "QC"});
    add("8S", 1);
    // The lay-off that is undone must not be sent, so 8S appears once below although it was added
    // twice.
    tap("undo_btn.btn");
    add("8S", 1);
    tap("done_btn.btn");
    EXPECT_THAT(sent(), ElementsAre("BA 5 8S 1 H", "BA 8"));
}

TEST_F(Visits, AReconnectAllowsNoMoveThatWasBarredBefore) {
    enterNext({.gameId = GAME_ID_BURRACO, .hand = "KD QC 9C", .taken = "9C*", .pile = ""});
    discard("9C");
    EXPECT_THAT(sent(), IsEmpty()) << "a lone card cannot go straight back to the pile";
    enterNext({.gameId = GAME_ID_BURRACO,
               .hand = "7S",
               .taken = "7S",
               .melds = {{.owner = 1, .cards = "$J 5S 6S"}},
               .sideStockTaken = true});
    add("7S", 1);
    EXPECT_THAT(sent(), Not(Contains("BA 11"))) << "the side stock has been taken";

    // Another knock card is that of a later round.
    for (const std::string knockCard : {"QC", "JC"}) {
        TableSnapshot now{.gameId = GAME_ID_GIN, .turn = 3, .hand = "8S KD", .melds = {{.cards = "5S 6S 7S"}}};
        enterNext(now);
        // The deadwood of 0 comes with this echo, while the snapshot that follows names just the
        // knock card. If that is QC again, the knock still bars lay-offs and 8S is refused; if it
        // is JC, the bar must be gone.
        play({.seat = 3, .command = CMD_KNOCK, .cards = "QC", .next = 1, .deadwood = 0});
        now.turn = 1;
        now.knockCard = knockCard;
        reconnect(now);
        add("8S", 1);
        EXPECT_EQ(message(), knockCard == "QC" ? "validationError_12_txt" : "");
    }
}

TEST_F(Visits, LeavingStopsTheTableSoThatTheNextOneRuns) {
    const std::string animations[] = {Echo{.command = CMD_DRAW, .cards = "3H 5H"}.body(),
                                      RoundStart{.hand = "KD"}.body()};
    for (const bool forced : {false, true}) {
        for (const std::string& animation : animations) {
            SCOPED_TRACE(animation);
            enter({
                .gameId = GAME_ID_CANASTA,
                .hand = "KD 9C",
                .taken = "9C*",
                .redThrees = {{1, "3D"}},
            });
            table.send(animation);
            table.send("BH]]7[1");
            // The table is left 400 ms after the messages arrived, so whatever they started has to
            // be stopped at once and not left to run out.
            advance(400ms);
            Manager::killTable(forced);
            // A forced departure tells the table nothing, an ordinary one sends a single message.
            // Both ask the lobby for the balance with A4.
            EXPECT_EQ(sent().size(), forced ? 0 : 1);
            EXPECT_EQ(lobby.lastReceived(), "A4]token]");
            EXPECT_EQ(cardsInFlight(), 0);
            if (forced) {
                // The line to the table stays open, but no table is shown.
                KSTrace::clearLog();
                // The log was cleared just before, so the text must come from this message. A
                // message without a table must not hold the queue either, or those of the next
                // table would wait behind it.
                table.send(animation);
                EXPECT_THAT(KSTrace::getLog(), testing::HasSubstr("no table is shown"));
                EXPECT_FALSE(queueHeld());
            }

            enter({.gameId = GAME_ID_RUMMY40, .hand = "2C 4C", .taken = "4C"});
            // Ten seconds give anything left of the Canasta table time to show itself in the new
            // hand, as a message, or as the red three 3D at the user's seat.
            advance(10s);
            EXPECT_EQ(hand(), "2C 4C");
            EXPECT_EQ(message(), "");
            EXPECT_EQ(Manager::V().tableView->seatsMap.at(DIR_BOTTOM)->canastaRedThree->numChildren(), 0);
            discard("2C");
            EXPECT_THAT(sent(), ElementsAre("BA 3 2C"));
            Manager::killTable();
        }
    }
}

} // namespace
} // namespace kestrova
