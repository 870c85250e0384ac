/*
 * Sends server messages to a client at a simulated table, moves the clock by hand, and checks what
 * the models, the screen, the sounds and the sent commands show. The cases follow a round from the
 * draw for seats through the deal to its result, then cover payouts, cancellation, status changes
 * and verdict codes. Messages that arrive during an animation wait in a queue, so the tests
 * advance the time before they look at the outcome. Reading sent() also empties it, so an
 * expectation covers the commands since the previous reading. The Manager's models are shared by
 * the whole test, which is why a test with several tables enters them through enterNext.
 */
#include "table/TableFixture.h"

#include "controllers/promotion/PromotionManager.h"
#include "models/ResultTableModel.h"
#include "platform/services/standIns/StandInAttribution.h"

namespace kestrova {
namespace {

// Written in the order in which hand() lists the cards after the deal, with 0 for a ten, so that
// the same text serves as input and as expectation.
constexpr char TEN_CARDS[] = "AH 2H 3H 4H 5H 6S 7S 8S 9S 0S";

// Adds a seating summary and a round result to the fixture; the round messages themselves come
// from RoundStart and Echo.
struct Rounds : TableFixture {
    /// The names at the bottom, left, top and right; "-" for nobody.
    static std::string seating() {
        // The places turn with the user's own seat: a user in seat 2 sits at the bottom and seat 1
        // is then at the right, which reads "Boris - - Ada".
        std::vector<std::string> names;
        for (const auto& seat : tableModel().seats())
            names.push_back(seat->player() ? seat->player()->name : "-");
        return Str::separated(names, " ");
    }

    /// "BB", in which the user wins 250 chips or else none.
    void finishRound(bool won, int roundOfGame, int level = 5, int elimination = 0) {
        // The user's row comes first after a win. After a loss the rows are reversed, so the
        // opponent leads, and neither row wins chips.
        std::vector<Row> rows{{"Ada", "", "", 0, 0, won ? 250 : 0, user().extUserId},
                              {"Guest_1", "", "KD", 10, 10, 0, "player3"}};
        if (!won)
            std::ranges::reverse(rows);
        // The user's rank is sent back unchanged, while the level, 900 and 40 end up as level, xp
        // and levelXp. A roundOfGame of 1 makes the result count as a finished game; the tests
        // pass 2 for a round that doesn't.
        table.send(
            Message{"BB", "", {7, rows, 1, "", roundOfGame, elimination, "", "", "", user().rank(), level, 900, 40}}
                .body());
    }
};

// Follows the animations on one timeline. The high card glows at 1.3 s, the seats change between
// 2.75 s and 2.85 s, and the backs turn into the hand between 6.25 s and 6.35 s.
TEST_F(Rounds, TheDrawSeatsThePlayersAndTheDealFillsTheTable) {
    const TableSnapshot waiting{
        .gameId = GAME_ID_OKLAHOMA, .state = STATE_COUNTDOWN, .seats = {1, 2}, .userSeat = 2, .turn = 0, .pile = ""};
    enter(waiting);
    EXPECT_EQ(seating(), "Boris - - Ada");
    // The player of seat 1 drew the 4D and goes to seat 2, while the user in seat 2 drew the KS
    // and goes to seat 1.
    table.send(RoundStart{
        .players = {{1, 2, "4D"}, {2, 1, "KS"}}, .hand = TEN_CARDS, .upCard = "7C", .stock = 31, .freerollMeter = 12}
                   .body());
    // The turn arrives before the draw has been shown, so it has to wait: the current seat is
    // still 0 at 6.25 s, and the pass button appears after the deal.
    startTurn(1);

    advance(1300ms);
    const CardViews highCards = cardViewsIn(*Manager::V().animLayer);
    // The cards lie in the order of the players, so index 1 is the king, the higher of the two.
    EXPECT_EQ(highCards.at(0)->glow().alpha, 0);
    EXPECT_GT(highCards.at(1)->glow().alpha, 0.9);
    advance(1450ms);
    EXPECT_EQ(seating(), "Boris - - Ada");
    advance(100ms);
    EXPECT_EQ(seating(), "Boris Ada - -");

    advance(3400ms);
    const CardViews backs = cardViewsIn(*Manager::V().animLayer->child<Container>(DIR_BOTTOM));
    // Kept as a stage position, because the back is replaced by a card of the hand in the next 100
    // ms.
    const Point firstBack = backs.at(0)->localToGlobal({});
    EXPECT_EQ(tableModel().currentPlayerSeatId(), 0);
    EXPECT_THAT(sent(), IsEmpty());
    advance(100ms);
    EXPECT_EQ(hand(), TEN_CARDS);
    // The face has to appear where its back lay, within one unit, or the hand would visibly jump
    // at the end of the deal.
    EXPECT_NEAR(card("AH").localToGlobal({}).x, firstBack.x, 1);
    EXPECT_EQ(pile(), "7C");
    // The threshold is taken from the up card, so the 7C gives 7.
    EXPECT_EQ(midCards().knockThreshold(), 7);
    EXPECT_EQ(midCards().stockSize(), 31);
    EXPECT_EQ(user().freerollMeterBalance(), 12);
    // The acknowledgement goes out when the deal has been shown, not when its message arrives;
    // nothing had been sent 100 ms earlier.
    EXPECT_THAT(sent(), ElementsAre("B8"));
    EXPECT_TRUE(shows("pass_btn"));
}

TEST_F(Rounds, OnlyAPlayerInSeatOneAcknowledgesTheDeal) {
    // Seat 3 isn't seat 1, 0 is a watcher, and the player in seat 1 is on auto. The last case
    // shows that the seat alone isn't enough for an acknowledgement.
    for (const auto& [userSeat, status] :
         {std::pair{3, PLAYER_STATUS_IN}, {0, PLAYER_STATUS_IN}, {1, PLAYER_STATUS_AUTO}}) {
        enterNext({.userSeat = userSeat, .status = status, .turn = 0, .pile = ""});
        startRound({.hand = TEN_CARDS});
        EXPECT_EQ(hand(), userSeat == 0 ? "" : TEN_CARDS);
        // The count is kept even for a watcher, who is dealt no faces.
        EXPECT_EQ(cardsAt(1), 10);
        EXPECT_THAT(sent(), IsEmpty());
    }
}

TEST_F(Rounds, EveryGameDealsToItsPlayersAndWatchersAndThenPlaysWhatWaited) {
    for (const int gameId : VALID_GAME_IDS) {
        for (const int userSeat : {1, 3, 0}) {
            SCOPED_TRACE(std::to_string(gameId) + " seat " + std::to_string(userSeat));
            enterNext({.gameId = gameId, .state = STATE_COUNTDOWN, .userSeat = userSeat, .turn = 0, .pile = ""});
            // The seats 1 and 3 are taken, so 4 - other is the opposite one: 4 - 3 is 1 and 4 - 1
            // is 3.
            const int other = userSeat == 3 ? 1 : 3;
            table.send(RoundStart{.hand = "AH 2H 3H 4H 5H 6H 7H"}.body());
            // Sent right behind the deal, so it must wait and then be played: seven dealt cards
            // and one drawn give the other player 8.
            table.send(Echo{.seat = other, .command = CMD_DRAW}.body());
            settle();
            EXPECT_EQ(hand(), userSeat == 0 ? "" : "AH 2H 3H 4H 5H 6H 7H");
            EXPECT_EQ(std::pair(cardsAt(other), cardsAt(4 - other)), std::pair(8, 7));
            EXPECT_EQ(pile(), "9C");
            EXPECT_EQ(sent(), userSeat == 1 ? std::vector<std::string>{"B8"} : std::vector<std::string>{});
        }
    }
}

// The queue is released at the end of an animation. When there is nothing to animate, it has to be
// released all the same, or the table would take no further message.
TEST_F(Rounds, ADrawOrADealWithNothingToEndOnEndsAtOnce) {
    // The first round has no high cards, the second no hand, and the third draws for a seat 9 that
    // doesn't exist and moves seat 1 to 0.
    const RoundStart cases[] = {
        {.players = {{1, 1, ""}, {3, 3, ""}}, .hand = "KD"},
        {.players = {{1, 2, "KS"}, {3, 3, "4D"}}},
        {.players = {{9, 1, "KS"}, {1, 0, "4D"}}, .hand = "KD"},
    };
    for (const RoundStart& round : cases) {
        enterNext({.pile = ""});
        table.send(round.body());
        advance();
        EXPECT_FALSE(queueHeld());
        EXPECT_EQ(pile(), "9C");
    }
}

// The user draws and melds while the threes may still be on their way, so the replacement must not
// overwrite what the turn has done to the hand.
TEST_F(Rounds, TheRedThreesOfTheDealAreReplacedAlsoDuringAQuickFirstTurn) {
    enter({.gameId = GAME_ID_CANASTA, .turn = 0, .pile = ""});
    startRound(
        {.players = {{1, 1, "KS", "3H3D"}, {3, 3, "4D", "3H"}}, .hand = "3H AH AS AD 3D", .replacements = "5S 6S"});
    startTurn(1);
    play({.command = CMD_DRAW, .cards = "KD"});
    meld("AH AS AD");
    advance(3s);
    tap("undo_btn.btn");
    // The two threes are gone for good and 5S and 6S stand in for them. The undo brings back the
    // three aces and keeps the drawn KD, which makes six cards.
    EXPECT_EQ(hand(), "AH AS AD KD 5S 6S");
    EXPECT_THAT(melds(), IsEmpty());
    // The opponent's three was replaced too, so the count stays at the five that were dealt.
    EXPECT_EQ(cardsAt(3), 5);
}

TEST_F(Rounds, TheMeldsOutlastTheirRoundByFiveSecondsAndTakeNoLaterOnesWithThem) {
    const TableSnapshot playing{.hand = "KD", .melds = {{.cards = "5S 6S 7S"}}};
    enter(playing);
    finishRound(true, 2);
    // The hand and the pile go at once; the melds alone stay for the players to look at.
    EXPECT_EQ(hand() + pile(), "");
    EXPECT_EQ(user().numGames, 0);
    advance(4990ms);
    EXPECT_THAT(melds(), Not(IsEmpty()));
    advance(20ms);
    EXPECT_THAT(melds(), IsEmpty());

    // Each sequel puts a meld on the table while the clearing of the finished round is still
    // pending: by a reconnection, by a new visit and by a new round.
    const Callback sequels[] = {
        [&] { reconnect(playing); },
        [&] {
            Manager::killTable();
            enter(playing);
        },
        [&] {
            startRound({.players = {{1, 1, ""}, {3, 3, ""}}});
            play({.seat = 3, .command = CMD_MELD, .cards = "5S 6S 7S", .meld = 1});
        },
    };
    for (const Callback& sequel : sequels) {
        finishRound(true, 2);
        sequel();
        // Six seconds go beyond the pending five. A clearing that still ran would take the new
        // meld along, and one that was dropped without clearing could leave two.
        advance(6s);
        EXPECT_THAT(melds(), ElementsAre("1: 5S 6S 7S"));
    }
}

TEST_F(Rounds, TheEndOfAGameIsCountedPaidAndHeard) {
    enter({});
    const double balance = user().balance();
    finishRound(true, 1);
    EXPECT_THAT(audio.takePlayed(), Contains("Winner"));
    EXPECT_TRUE(Manager::C().promotionManager->win);
    finishRound(false, 1);
    EXPECT_THAT(audio.takePlayed(), Contains("Loser"));
    // The level rises from 5 to 6 here, and this takes the place of both the winner's sound and
    // the promotion.
    finishRound(true, 1, 6);
    EXPECT_THAT(audio.takePlayed(), Not(Contains("Winner")));
    EXPECT_FALSE(Manager::C().promotionManager->win) << "a new level is not followed by a promotion";

    // Two wins of 250 and a loss of 0 make 500. The streak is 1, since the loss in between ended
    // the first one.
    EXPECT_EQ(user().balance(), balance + 500);
    EXPECT_EQ(std::tuple(user().numGames, user().numWin, user().numWinInRow, user().numLoseInRow),
              std::tuple(3, 2, 1, 0));
    EXPECT_EQ(std::tuple(user().level, user().xp, user().levelXp), std::tuple(6, 900, 40));
}

TEST_F(Rounds, TheTrainerAndTheEarlyLevelsAreReportedOnce) {
    enter({});
    auto& events = dynamic_cast<StandInAttribution&>(*Manager::MAIN().services().attribution).events;
    // Entering the table may have reported events of its own, which don't belong to the
    // expectation.
    events.clear();
    tableModel().tableType = TYPE_TRAINER;
    for (const int level : {3, 4, 4}) {
        // Set back one level before each result, so that each of the three is a level gained.
        // Level 4 is reached twice that way and still reported once.
        user().level = level - 1;
        finishRound(true, 1, level);
    }
    EXPECT_TRUE(shows("LevelUpView_mc"));
    EXPECT_THAT(events, ElementsAre(testing::Pair("Finish Trainer", "0"), testing::Pair("Level 4 Reached", "0")));
}

TEST_F(Rounds, ATournamentEliminatesAndPaysOut) {
    enter({.mode = MODE_SINGLE});
    // The elimination of 2 brings up the message; the round isn't the last of its game.
    finishRound(false, 2, 5, 2);
    EXPECT_EQ(message(), "elimination_txt");

    const double balance = user().balance();
    // A payout row starts with the place and ends with the amount and the player's id, so the user
    // is second and gets 300.
    const std::vector<Row> payouts{{1, "", "", "", 700, "player3"}, {2, "", "", "", 300, user().extUserId}};
    table.send(Message{"BI", "", {7, payouts, "", user().rank(), user().level, 77, 40}}.body());
    EXPECT_EQ(user().balance(), balance + 300);
    EXPECT_EQ(user().xp, 77);
    // The lost round and the payout for second place together count as one loss.
    EXPECT_EQ(user().numLose, 1);
    EXPECT_EQ(Manager::M().resultTableModel->tournamentPayoutMap.at("player3"), 700);
    advance();
    EXPECT_THAT(audio.takePlayed(), Contains("Loser.mp3"));
}

TEST_F(Rounds, ACancelledRoundIsRefundedAndLeft) {
    enter({.hand = "KD", .melds = {{.cards = "5S 6S 7S"}}});
    // The last field is the new balance itself, not an amount to add to it.
    table.send("BH]]7[4321");
    EXPECT_EQ(user().balance(), 4321);
    // No time has passed since the message, so a cancelled round doesn't keep its melds for five
    // seconds.
    EXPECT_THAT(melds(), IsEmpty());
    EXPECT_EQ(message(), "roundCanceled_txt");
    tap("btn_mc.btn");
    EXPECT_THAT(sent(), ElementsAre("BD"));
    EXPECT_TRUE(Manager::V().showsScreen("lobby"));
}

TEST_F(Rounds, ARoundThatEndsInTheUsersTurnLeavesNothingToPlay) {
    enter({.hand = "KD QC"});
    finishRound(true, 2);
    // Both buttons were usable in the user's turn and must not outlast it, since a tap would send
    // a move for a finished round.
    for (const char* pile : {"stoke_btn", "discard_btn"})
        EXPECT_FALSE(get<Button>(pile)->enabled()) << pile;
}

TEST_F(Rounds, AUserWhoHasLostTheSeatLeavesNoStagedMeldAndKeepsNoCards) {
    enter({.hand = "3H 4H 5H KD QC", .taken = "QC", .melds = {{.cards = "5S 6S 7S"}}});
    meld("3H 4H 5H");
    // The status comes without the user's seat. The staged meld, which the server doesn't know,
    // has to go, while the one on the table stays.
    table.send(TableSnapshot{.seats = {3}, .userSeat = 0}.statusBody());
    EXPECT_THAT(melds(), ElementsAre("1: 5S 6S 7S"));
    Manager::killTable();
    // The user's model outlives the table, so the cards must be taken from it when the table goes.
    EXPECT_EQ(user().numberOfCards(), 0);
}

TEST_F(Rounds, TheStatusKeepsTheSeatsAndTheSeatsButtonsAnswerIt) {
    TableSnapshot now{.state = STATE_WAITING, .status = PLAYER_STATUS_OUT, .turn = 0};
    enter(now);
    tap("joinNextRound_btn.btn");
    // Verdict 1 accepts the request and carries the new balance. The user is still out at this
    // point, so no presence is confirmed.
    table.send("B5]]7[1[900");
    EXPECT_EQ(user().balance(), 900);
    EXPECT_THAT(sent(), ElementsAre("B5"));

    // The presence is confirmed by the status that the user had before the message.
    now = {.state = STATE_COUNTDOWN, .seats = {1, 2, 4}, .status = PLAYER_STATUS_NEXT};
    table.send(now.statusBody());
    EXPECT_EQ(seating(), "Ada Boris - Dov");
    EXPECT_THAT(sent(), IsEmpty());
    // The user is now known as NEXT from the message before, so this one is answered with "BU",
    // and so is the accepted request after it.
    table.send(now.statusBody());
    table.send("B5]]7[1[900");
    EXPECT_THAT(sent(), ElementsAre("BU", "BU"));

    table.send(TableSnapshot{.status = PLAYER_STATUS_AUTO}.statusBody());
    tap("imBack_btn.btn");
    // A status that no longer lists the user empties the seat: the user is out and one player is
    // left.
    table.send(TableSnapshot{.seats = {3}}.statusBody());
    EXPECT_EQ(user().status(), PLAYER_STATUS_OUT);
    EXPECT_EQ(tableModel().numberOfPlayers, 1);
    tap("takeSeat_btn.btn");
    EXPECT_THAT(sent(), ElementsAre("BE", "BV -1 0 Guest"));
}

TEST_F(Rounds, VerdictsAreExplained) {
    // The button is tapped after the message has been checked. Without one, the row checks that
    // the verdict alone doesn't lead to the lobby.
    const struct {
        const char* body;
        const char* message;
        const char* button = nullptr;
        bool leaves = false;
    } cases[] = {
        {"BV]]0", ""},
        {"BV]]9[[9[x", "defaultFilterBlockMsg_txt", "btn_mc.btn"},
        {"B3]]7[500[0", ""},
        {"B3]]7[500[9[9", "defaultFilterBlockMsg_txt"},
        {"B4]]7[1", ""},
        {"B4]]7[2", "insufficientFunds_txt", "btn_mc.btn", true},
        {"B4]]7[2", "insufficientFunds_txt", "close_btn"},
        {"B4]]7[3", "lowBuyin_txt"},
        {"B4]]7[4", "highBuyin_txt"},
        {"B5]]7[2", "insufficientFunds_txt", "btn_right_mc.btn", true},
        {"B5]]7[200", "subscriptionViolation_txt", "btn_mc.btn", true},
        {"B5]]7[3", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.body);
        // Entered anew for each row, so that a popup or the lobby of one verdict doesn't show in
        // the next.
        enterNext({});
        table.send(row.body);
        EXPECT_EQ(message(), row.message);
        if (row.button)
            tap(row.button);
        EXPECT_EQ(Manager::V().showsScreen("lobby"), row.leaves);
    }
}

} // namespace
} // namespace kestrova
