/*
 * Sends server messages to a table and checks what they leave behind: the cards at the seats, the
 * melds, the piles and the client's answers. Messages are queued, and one can hold the queue while
 * its cards fly, so tests send several at once, move the clock by hand and look in between, or
 * call settle() to reach the end. The expected counts start from ten cards at another player's
 * seat unless the snapshot says otherwise. A message that cannot be applied is logged and skipped,
 * and the queue goes on.
 */
#include "table/TableFixture.h"

#include "common/utils/KSTrace.h"
#include "views/table/SeatView.h"
#include "views/table/TableView.h"

namespace kestrova {
namespace {

struct Echoes : TableFixture {
    static int redThreesAt(const char* dir) {
        return Manager::V().tableView->seatsMap.at(dir)->canastaRedThree->numChildren();
    }
    static CardView& flyingCard() { return *cardViewsIn(*Manager::V().animLayer).at(0); }
};

TEST_F(Echoes, MessagesWaitBehindAFlightAndTheTurnIsAcknowledgedAfterIt) {
    enter({.turn = 3, .hand = "KD QC"});
    table.send(Echo{.seat = 3, .command = CMD_DRAW, .cards = "5H 6H"}.body());
    table.send(Echo{.seat = 3, .command = CMD_DISCARD, .cards = "8D", .next = 1}.body());
    startTurn(1);
    EXPECT_EQ(flyingCard().cardStr, CardCode::BACK);

    // One flight is over within 320 ms: the drawn card has landed and the discard has left, but
    // the start of the turn still waits.
    advance(320ms);
    EXPECT_EQ(cardsAt(3), 11);
    EXPECT_EQ(flyingCard().cardStr, "8D");
    EXPECT_EQ(tableModel().currentPlayerSeatId(), 3);
    EXPECT_THAT(sent(), IsEmpty());

    advance(320ms);
    EXPECT_EQ(cardsAt(3), 10);
    EXPECT_EQ(pile(), "9C 8D");
    EXPECT_EQ(tableModel().currentPlayerSeatId(), 1);
    // The acknowledgement goes out only now that the start of the turn has been taken from the
    // queue.
    EXPECT_THAT(sent(), ElementsAre("B8"));
}

TEST_F(Echoes, AWatcherSeesEveryMoveAndSendsNothing) {
    for (const int gameId : VALID_GAME_IDS) {
        SCOPED_TRACE(gameId);
        enterNext({.gameId = gameId, .userSeat = 0, .pile = "4D 9C"});
        play({.command = CMD_PICKUP, .cards = "9C"});
        play({.command = CMD_MELD, .cards = "9C 9D 9H", .meld = 1, .type = MELD_TYPE_SET});
        play({.command = CMD_ADD, .cards = "9S", .meld = 1});
        play({.command = CMD_DISCARD, .cards = "KD", .next = 3});
        startTurn(3);
        play({.seat = 3, .command = CMD_DRAW});
        play({.seat = 3, .command = CMD_DISCARD, .cards = "QD", .next = 1, .byServer = true});
        EXPECT_THAT(melds(), ElementsAre("1: 9C 9D 9H 9S"));
        EXPECT_EQ(pile(), "4D KD QD");
        // Of ten cards, one is picked up, three are melded, one is added and one discarded: 10 + 1
        // - 3 - 1 - 1 = 6.
        EXPECT_EQ(cardsAt(1), 6);
        EXPECT_EQ(hand(), "");
        EXPECT_EQ(message(), "");

        const double balance = user().balance();
        const std::vector<Row> results{{"Boris", "", "", 20, 20, 500, "player3"},
                                       {"Ada", "", "KD", 5, 5, 0, "player1"}};
        // The result clears the table for a watcher too, but must leave the user's games and
        // balance alone.
        table.send(Message{"BB", "", {7, results, 1, "", 1}}.body());
        EXPECT_EQ(pile(), "");
        EXPECT_EQ(cardsAt(3), 0);
        EXPECT_EQ(std::pair(user().numGames, user().balance()), std::pair(0, balance)) << "a watcher has no outcome";
        EXPECT_THAT(sent(), IsEmpty());
    }
}

TEST_F(Echoes, AnotherPlayersCardsFindTheirPlaceInAMeld) {
    const struct {
        int gameId;
        int command;
        const char* meld;
        const char* cards;
        const char* becomes;
        // Change in the count at seat 3. It is -1 where one card goes and nothing comes back, 0
        // where a joker comes back for 5H, and -1 again for 7H 7S, since two cards go and one
        // joker comes back.
        int countChange = -1;
        const char* type = MELD_TYPE_RUN;
    } cases[] = {
        {GAME_ID_RUMMY, CMD_ADD, "2H 3H 4H", "AH", "AH 2H 3H 4H"},
        {GAME_ID_RUMMY, CMD_ADD, "JH QH KH", "AH", "JH QH KH AH"},
        {GAME_ID_RUMMY, CMD_ADD, "6H 7H 8H", "5H", "5H 6H 7H 8H"},
        {GAME_ID_BURRACO, CMD_ADD, "$J 5S 6S", "8S", "5S 6S $J 8S"},
        {GAME_ID_BURRACO, CMD_SWITCH, "3H 4H $J 6H", "5H", "3H 4H 5H 6H $J"},
        {GAME_ID_BURRACO, CMD_SWITCH, "3H 4H 2H 6H", "5H", "2H 3H 4H 5H 6H"},
        {GAME_ID_RUMMY51, CMD_SWITCH, "$J 4H $J 6H", "5H", "$J 4H 5H 6H", 0},
        {GAME_ID_RUMMY51, CMD_SWITCH, "7C 7D $J", "7H 7S", "7C 7D 7H 7S", -1, MELD_TYPE_SET},
    };
    // A wild card moves to where the run needs it: when 8S joins $J 5S 6S, the joker goes between
    // 6S and 8S as the seven. In 3H 4H 2H 6H the 2H stood for the five; once 5H arrives, it
    // becomes the two at the front.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.becomes);
        enterNext({.gameId = row.gameId,
                   .turn = 3,
                   .hand = "KD",
                   .melds = {{.cards = row.meld, .type = row.type}},
                   .sideStockTaken = true});
        play({.seat = 3, .command = row.command, .cards = row.cards, .meld = 1});
        EXPECT_THAT(melds(), ElementsAre(std::string{"1: "} + row.becomes));
        EXPECT_EQ(cardsAt(3), 10 + row.countChange);
    }
}

TEST_F(Echoes, TheTrainersAddGoesToTheEndThatFits) {
    enter({.turn = 3, .melds = {{.cards = "6H 7H 8H"}}});
    Manager::C().tableController->playerAt(3)->name = "Gin Trainer";
    // 5H continues 6H 7H 8H only at the front, so the order of the result shows which end was
    // used.
    play({.seat = 3, .command = CMD_ADD, .cards = "5H", .meld = 1, .end = "H"});
    EXPECT_THAT(melds(), ElementsAre("1: 5H 6H 7H 8H"));
}

TEST_F(Echoes, ARedThreePassesThroughTheHandAndNoUndoBringsItBack) {
    enter({.gameId = GAME_ID_CANASTA, .hand = "AH AS AD KD"});
    table.send(Echo{.command = CMD_DRAW, .cards = "3H 5S"}.body());
    // The red three first lies in the hand like the other card, and is laid down within the next
    // 300 ms.
    advance(600ms);
    EXPECT_EQ(hand(), "AH AS AD KD 3H 5S");
    advance(300ms);
    // Undo takes this meld back. It has to return the three aces but not 3H, so 4 + 2 - 1 = 5
    // cards are left.
    meld("AH AS AD");
    tap("undo_btn.btn");
    EXPECT_EQ(hand(), "AH AS AD KD 5S");
    EXPECT_EQ(cardsAt(1), 5);
    EXPECT_EQ(redThreesAt(DIR_BOTTOM), 1);

    // The third card leaves after 1.4 s, and the queue waits until it has been laid down.
    table.send(Echo{.seat = 3, .command = CMD_DRAW, .cards = "xx xx 3D"}.body());
    advance(2150ms);
    EXPECT_TRUE(queueHeld());
    advance(100ms);
    EXPECT_FALSE(queueHeld());
    EXPECT_EQ(redThreesAt(DIR_TOP), 1);
    // Ten cards and three drawn, less the red three: 10 + 3 - 1 = 12.
    EXPECT_EQ(cardsAt(3), 12);
}

TEST_F(Echoes, ARebuiltStockIsHeardOrInBurracoSeen) {
    enterNext({});
    table.send("B9]]7[3[1");
    EXPECT_THAT(audio.takePlayed(), Contains("Reshuffle"));

    enterNext({.gameId = GAME_ID_BURRACO, .stock = 0});
    table.send("B9]]7[3[1");
    // The rebuilding does not hold the queue here, so settle() has to come before the counts are
    // read.
    EXPECT_FALSE(queueHeld());
    settle();
    EXPECT_EQ(midCards().stockSize(), 11);
    EXPECT_EQ(midCards().burracoSideStock(), 2);
    // With seat 0 the side stock goes to the stock and not to a player: 11 + 11 = 22, and one side
    // stock is left.
    play({.seat = 0, .command = CMD_MOVE_SIDE_STOCK, .next = 3});
    EXPECT_EQ(midCards().stockSize(), 22);
    EXPECT_EQ(midCards().burracoSideStock(), 1);
    EXPECT_THAT(audio.takePlayed(), Not(Contains("Reshuffle")));
}

TEST_F(Echoes, AnotherPlayersMeldMayOvertakeTheCardsThatItIsMadeOf) {
    enter({.gameId = GAME_ID_BURRACO, .turn = 3, .othersCards = 0});
    table.send(Echo{.seat = 3, .command = CMD_MOVE_SIDE_STOCK}.body());
    table.send(Echo{.seat = 3, .command = CMD_MELD, .cards = "5S 6S 7S", .meld = 1}.body());
    advance(320ms);
    EXPECT_THAT(melds(), ElementsAre("1: 5S 6S 7S"));
    settle();
    // The seat starts empty, gets eleven cards and has melded three: 0 + 11 - 3 = 8, although the
    // meld was laid down first.
    EXPECT_EQ(cardsAt(3), 8);
}

TEST_F(Echoes, NoCardLandsOnATableThatHasBeenCleared) {
    enter({.gameId = GAME_ID_BURRACO, .turn = 3});
    table.send(Echo{.seat = 3, .command = CMD_MOVE_SIDE_STOCK}.body());
    table.send("BB]]7[~[1[~[2");
    advance(320ms);
    EXPECT_EQ(cardsInFlight(), 0);
    // Long enough for a landing that was merely delayed to show up in the count.
    advance(2s);
    EXPECT_EQ(cardsAt(3), 0);
}

TEST_F(Echoes, FlightsStartWhereTheCardLiesOnThisTableInThisDeckStyle) {
    const auto onStage = [](const DisplayObject& object) { return object.localToGlobal({}); };
    // The start is read before the message goes out, and the flying card before the clock moves
    // on, so the two are compared at the moment of departure.
    const auto expectFlightFrom = [&](Point place, const Echo& echo) {
        table.send(echo.body());
        EXPECT_NEAR(onStage(flyingCard()).x, place.x, 0.01);
        EXPECT_NEAR(onStage(flyingCard()).y, place.y, 0.01);
        settle();
    };
    for (const auto& [gameId, deck] : {std::pair{GAME_ID_GIN, TWO_COLORS_DECK}, {GAME_ID_BURRACO, TILES_DECK}}) {
        enterNext({.gameId = gameId, .hand = "KD 5H KD"});
        tableModel().setUserCradsTypeSelection(deck);
        expectFlightFrom(onStage(*get("stockPlaceHolder")), {.command = CMD_DRAW, .cards = "2C"});
        expectFlightFrom(onStage(card("5H")), {.command = CMD_DISCARD, .cards = "5H", .next = 3});
        // 5H lies on the pile after the discard above, so seat 3 takes it from there.
        expectFlightFrom(onStage(*get("cardPlaceHolder")), {.seat = 3, .command = CMD_PICKUP, .cards = "5H"});
    }
}

TEST_F(Echoes, ASnapshotLaysOutNoMoreCardsThanTwoDecksHave) {
    // 500 melds of three would be 1500 cards. Two decks with their jokers have 108, so the layout
    // stops after 36 melds.
    enter({.melds = std::vector<SnapshotMeld>(500, {.cards = "5S 6S 7S"})});
    EXPECT_EQ(melds().size(), 108 / 3);
}

TEST_F(Echoes, AMessageThatNamesTheUnknownIsTracedAndSkipped) {
    enter({.hand = "KD QC", .taken = "QC", .melds = {{.cards = "5S 6S 7S"}}});
    // Each body holds something that does not fit this table, such as a next seat 9, the code ZZ,
    // a meld 7 that is not there, a switch without a card, 5H discarded from a hand that lacks it,
    // or a message cut short.
    const std::string faulty[] = {
        Echo{.seat = 2, .command = CMD_DRAW}.body(),
        Echo{.seat = 0, .command = CMD_DISCARD, .cards = "5H", .next = 1}.body(),
        Echo{.seat = 3, .command = CMD_DISCARD, .cards = "5H", .next = 9}.body(),
        Echo{.seat = 3, .command = CMD_DISCARD, .cards = "ZZ", .next = 1}.body(),
        Echo{.seat = 3, .command = CMD_ADD, .cards = "8S", .meld = 7}.body(),
        Echo{.seat = 3, .command = CMD_SWITCH, .meld = 1}.body(),
        Echo{.seat = 3, .command = CMD_MELD, .cards = "2H 3H 4H", .meld = 100}.body(),
        Echo{.command = CMD_DISCARD, .cards = "5H", .next = 3}.body(),
        Echo{.command = CMD_DRAW, .cards = "xx"}.body(),
        "BA]]",
        "B9]]7[5",
    };
    for (const std::string& body : faulty) {
        SCOPED_TRACE(body);
        // Cleared for each body, so that "skipped" must come from this one.
        KSTrace::clearLog();
        table.send(body);
        EXPECT_FALSE(queueHeld());
        EXPECT_THAT(KSTrace::getLog(), testing::HasSubstr("skipped"));
    }
    // After the whole series the table is unchanged, and the user can still play.
    EXPECT_EQ(cardsAt(3), 10);
    EXPECT_THAT(melds(), ElementsAre("1: 5S 6S 7S"));
    discard("KD");
    EXPECT_THAT(sent(), ElementsAre("BA 3 KD"));
}

} // namespace
} // namespace kestrova
