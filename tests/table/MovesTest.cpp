/*
 * Plays whole turns from both sides: the helpers tap, select, meld, add and discard for the user,
 * while play and table.send deliver the server's messages. Melds and additions are first staged on
 * the user's own table, most often sent together with the discard, and then settled one by one by
 * the server's echoes. The tests follow the hand, the melds and the outgoing messages through that
 * path, also when a move is refused, undone or cut short by the server. Reading sent() empties it,
 * so each check covers what has gone out since the last one.
 */
#include "table/TableFixture.h"

namespace kestrova {
namespace {

using Moves = TableFixture;

TEST_F(Moves, ATurnIsDrawnStagedAndSentWithTheDiscard) {
    enter({.hand = "3H 4H 5H 8S KD QC", .melds = {{.cards = "5S 6S 7S"}}});
    tap("stoke_btn");
    EXPECT_THAT(sent(), ElementsAre("BA 2"));
    EXPECT_FALSE(get<Button>("stoke_btn")->enabled());
    play({.command = CMD_DRAW, .cards = "6H"});
    EXPECT_EQ(midCards().stockSize(), 29);

    // The cards are named out of order but laid as 3H 4H 5H. Until the server gives a number, the
    // staged meld is known as 100.
    meld("5H 3H 4H");
    add("6H", 100);
    add("8S", 1);
    EXPECT_THAT(melds(), ElementsAre("1: 5S 6S 7S 8S", "100: 3H 4H 5H 6H"));
    EXPECT_THAT(sent(), IsEmpty());
    discard("KD");
    // The order is not that of staging: the addition to a meld on the table goes first, then the
    // new meld, then the discard. The 6H has no message of its own, since it joined a meld that
    // the server has not heard of yet.
    EXPECT_THAT(sent(), ElementsAre("BA 5 8S 1 H", "BA 4 3H4H5H6H R", "BA 3 KD"));
    // The KD stays in the hand until the server's echo takes it out.
    EXPECT_EQ(hand(), "KD QC");

    play({.command = CMD_ADD, .cards = "8S", .meld = 1, .end = "H"});
    // The echo brings the server's number, so the staged meld 100 becomes 2 and must not lie there
    // twice.
    play({.command = CMD_MELD, .cards = "3H 4H 5H 6H", .meld = 2});
    play({.command = CMD_DISCARD, .cards = "KD", .next = 3});
    EXPECT_THAT(melds(), ElementsAre("1: 5S 6S 7S 8S", "2: 3H 4H 5H 6H"));
    EXPECT_EQ(hand(), "QC");
    EXPECT_EQ(pile(), "9C KD");
    EXPECT_EQ(cardsAt(1), 1);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Moves, APickupNamesWhatTheGameTakes) {
    // Gin names just the top card, Burraco three of the four. Canasta refuses this pile with a
    // message, and an empty pile does nothing at all.
    const struct {
        int gameId;
        const char* pile;
        std::vector<std::string> sent;
        const char* message = "";
    } cases[] = {
        {GAME_ID_GIN, "5H 6H 7H", {"BA 1 7H"}},
        {GAME_ID_BURRACO, "4H 5H 6H 7H", {"BA 1 5H6H7H"}},
        {GAME_ID_CANASTA, "5H 3S", {}, "validationError_32_txt"},
        {GAME_ID_RUMMY, "", {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.pile);
        enterNext({.gameId = row.gameId, .hand = "KD QC", .pile = row.pile});
        tap("discard_btn");
        EXPECT_EQ(sent(), row.sent);
        EXPECT_EQ(message(), row.message);
    }
}

TEST_F(Moves, ARefusedMoveIsExplainedAndCanBeMended) {
    enter({.gameId = GAME_ID_RUMMY51, .hand = "2H 3H 4H 9S 9D KD QC 2C 4C 6C 8C 6D 8D 0D", .taken = "0D"});
    meld("2H 3H");
    EXPECT_EQ(message(), "validationError_3_txt");
    tap("btn_mc.btn");
    // The refused 2H and 3H are still selected, so adding the 4H is enough to complete the run.
    meld("4H");
    EXPECT_THAT(melds(), ElementsAre("100: 2H 3H 4H"));

    // The run is worth 2 + 3 + 4 = 9, far below the 51 that this game asks of an opening, so the
    // turn cannot end with it on the table.
    discard("KD");
    EXPECT_EQ(message(), "validationError_13_txt");
    EXPECT_THAT(text("message_txt"), testing::HasSubstr("51"));
    tap("btn_mc.btn");
    // With the run taken back nothing has to be opened, and the same discard goes out alone.
    tap("undo_btn.btn");
    discard("KD");
    EXPECT_THAT(sent(), ElementsAre("BA 3 KD"));
}

TEST_F(Moves, UndoRestoresTheMeldsAndTheHandAsItWasArranged) {
    enter({.hand = "KS 5H 8S 3H 4H", .melds = {{.cards = "5S 6S 7S"}}});
    // Sorting makes the hand 3H 4H 5H 8S KS, and the drawn 2C then joins at the end. Undo has to
    // return to this arrangement, not to the one that was dealt.
    tap("sortSets_btn");
    play({.command = CMD_DRAW, .cards = "2C"});
    meld("3H 4H 5H");
    add("8S", 1);
    tap("undo_btn.btn");
    EXPECT_EQ(hand(), "3H 4H 5H 8S KS 2C");
    EXPECT_THAT(melds(), ElementsAre("1: 5S 6S 7S"));
    EXPECT_FALSE(shows("undo_btn"));
    discard("KS");
    // Neither the meld nor the added 8S may be sent after the undo.
    EXPECT_THAT(sent(), ElementsAre("BA 3 KS"));
}

TEST_F(Moves, TheHandSortsByRankOrBySuit) {
    enter({.hand = "KS $J AH KD 5C"});
    tap("sortSets_btn");
    // By rank the joker comes first and the ace last; kings of different suits stand together.
    EXPECT_EQ(hand(), "$J 5C KD KS AH");
    tap("sortRuns_btn");
    // By suit the order is clubs, diamonds, hearts and spades, with the joker just before the
    // spades.
    EXPECT_EQ(hand(), "5C KD AH $J KS");
}

TEST_F(Moves, NothingIsStagedOrUndoneWhileTheTurnIsWithTheServer) {
    enter({.hand = "3H 4H 5H 7C 7D 7S KD QC", .taken = "QC"});
    meld("3H 4H 5H");
    discard("KD");
    // Empties the list of messages, so that the check further down sees only what is sent after
    // the discard.
    sent();
    EXPECT_FALSE(shows("undo_btn"));

    // The first echo switches the buttons on again.
    play({.command = CMD_MELD, .cards = "3H 4H 5H", .meld = 1});
    tap("discard_btn");
    // Sent without waiting, so that the next meld is tried while this echo is still on its way;
    // settle then lets everything finish.
    table.send(Echo{.command = CMD_DISCARD, .cards = "KD", .next = 3}.body());
    meld("7C 7D 7S");
    settle();
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(melds(), ElementsAre("1: 3H 4H 5H"));
    // The sevens were neither staged nor lost: the attempt left them in the hand.
    EXPECT_EQ(hand(), "7C 7D 7S QC");
}

TEST_F(Moves, AWildCardIsDiscardedOnlyWhenConfirmed) {
    for (const auto& [code, question] :
         {std::pair{"$J", "jokerDiscardMessage_txt"}, {"2S", "specialDiscardMessage_txt"}}) {
        SCOPED_TRACE(code);
        enterNext({.gameId = GAME_ID_BURRACO, .hand = "$J 2S KD", .taken = "KD"});
        // Selected once for all three answers, so the card must stay selected when the question is
        // declined or closed.
        select(code);
        // The left button, which confirms, has to come last. The check at the start of each round
        // proves that the two answers before it sent nothing.
        for (const char* answer : {"btn_right_mc.btn", "close_btn", "btn_left_mc.btn"}) {
            EXPECT_THAT(sent(), IsEmpty());
            tap("discard_btn");
            EXPECT_EQ(message(), question);
            tap(answer);
        }
        EXPECT_THAT(sent(), ElementsAre(std::string{"BA 3 "} + code));
    }
}

TEST_F(Moves, TheServersDiscardUndoesOnlyWhatItHasNotAccepted) {
    enter({.hand = "3H 4H 5H 8S 7C 7D 7S KD QC", .taken = "QC", .melds = {{.cards = "5S 6S 7S"}}});
    meld("3H 4H 5H");
    meld("7C 7D 7S");
    add("8S", 1);
    discard("KD");

    // The time runs out in the middle of the user's messages.
    play({.command = CMD_ADD, .cards = "8S", .meld = 1, .end = "H"});
    play({.command = CMD_MELD, .cards = "3H 4H 5H", .meld = 2});
    // The server discards the QC, not the KD that the user chose. The sevens were never echoed and
    // return to the hand along with the KD, while the 8S and the first meld stay on the table.
    play({.command = CMD_DISCARD, .cards = "QC", .next = 3, .byServer = true});
    EXPECT_EQ(hand(), "7C 7D 7S KD");
    EXPECT_THAT(melds(), ElementsAre("1: 5S 6S 7S 8S", "2: 3H 4H 5H"));
    EXPECT_EQ(message(), "serverDiscard_lbl");
    // The notice goes away by itself; nobody has to close it.
    advance(10s);
    EXPECT_EQ(message(), "");
}

TEST_F(Moves, AUserInAutoPlayIsPlayedForWithoutANotice) {
    enter({.status = PLAYER_STATUS_AUTO, .hand = "3H 4H 5H 8S KD", .melds = {{.cards = "5S 6S 7S"}}});
    play({.command = CMD_DRAW, .cards = "QC"});
    // Nothing was staged here, so the echo itself has to take the cards out of the hand and lay
    // them down.
    play({.command = CMD_MELD, .cards = "3H 4H 5H", .meld = 2});
    play({.command = CMD_ADD, .cards = "8S", .meld = 1});
    EXPECT_EQ(hand(), "KD QC");
    // The same kind of discard that explains itself in the test above stays silent here, because
    // the user is in auto play.
    play({.command = CMD_DISCARD, .cards = "QC", .next = 3, .byServer = true});
    EXPECT_EQ(hand(), "KD");
    EXPECT_THAT(melds(), ElementsAre("1: 5S 6S 7S 8S", "2: 3H 4H 5H"));
    EXPECT_EQ(message(), "");
}

TEST_F(Moves, AServerDiscardWithoutADrawRestoresNoEarlierTurn) {
    enter({.hand = "3H 8S KD", .taken = "KD"});
    play({.command = CMD_DISCARD, .cards = "KD", .next = 3});
    // Laid between the two turns. Going back to the state of the user's first turn would remove
    // this meld and bring back the KD.
    play({.seat = 3, .command = CMD_MELD, .cards = "5S 6S 7S", .meld = 1});
    startTurn(1);
    // No draw comes before this discard, so there is no newer state to return to; the hand just
    // loses the 3H.
    play({.command = CMD_DISCARD, .cards = "3H", .next = 3, .byServer = true});
    EXPECT_EQ(hand(), "8S");
    EXPECT_THAT(melds(), ElementsAre("1: 5S 6S 7S"));
}

TEST_F(Moves, GinPassesAndKnocks) {
    enter({.gameId = GAME_ID_GIN, .hand = "3H 4H 5H 2C KD", .passStatus = PASS_PICKUP_ALLOWED});
    tap("pass_btn.btn");
    play({.command = CMD_PASS, .next = 3});
    startTurn(3);
    play({.seat = 3, .command = CMD_PASS, .next = 1});
    // The second message follows the echo that names the user's seat as the next; the echo of the
    // user's own pass, with seat 3 next, calls for none.
    EXPECT_THAT(sent(), ElementsAre("BA 10", "B8"));
    startTurn(1);
    EXPECT_FALSE(shows("pass_btn"));
    // Both players have passed, so the upcard is no longer on offer and the user has to draw.
    EXPECT_FALSE(get<Button>("discard_btn")->enabled());

    play({.command = CMD_DRAW, .cards = "AS"});
    meld("3H 4H 5H");
    // Knocking with the 2C would leave KD and AS, 10 + 1 = 11 points, one more than Gin allows.
    select("2C");
    tap("knock_btn");
    EXPECT_EQ(message(), "validationError_11_txt");
    tap("btn_mc.btn");
    // Selecting the 2C again releases it, so the KD alone is selected. What remains is 2C and AS,
    // 3 points, and the knock goes through.
    select("2C KD");
    tap("knock_btn");
    EXPECT_THAT(sent(), ElementsAre("BA 4 3H4H5H R", "BA 6 KD"));

    play({.command = CMD_MELD, .cards = "3H 4H 5H", .meld = 1});
    play({.command = CMD_KNOCK, .cards = "KD", .next = 3, .deadwood = 3});
    EXPECT_EQ(hand(), "2C AS");
    EXPECT_EQ(midCards().knockCard()->cardStr, "KD");
    EXPECT_EQ(user().deadwoodValue(), 3);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Moves, TakingTheUpcardEndsTheChanceToPass) {
    enter({.gameId = GAME_ID_GIN, .hand = "3H 4H KD", .passStatus = PASS_PICKUP_ALLOWED});
    EXPECT_TRUE(shows("pass_btn"));
    tap("discard_btn");
    EXPECT_THAT(sent(), ElementsAre("BA 1 9C"));
    play({.command = CMD_PICKUP, .cards = "9C"});
    // The status changes with the server's echo, and the button for passing goes with it.
    EXPECT_EQ(user().passStatus(), DRAW_PICKUP_ALLOWED);
    EXPECT_FALSE(shows("pass_btn"));
}

TEST_F(Moves, AKnockIsAnsweredByLayingOffUnlessItWasGin) {
    // The 0 has to come first: the table of the last round, with the 8S laid off after a knock at
    // 7, is used again after the loop.
    for (const int deadwood : {0, 7}) {
        enterNext({.gameId = GAME_ID_OKLAHOMA, .turn = 3, .hand = "8S 3H 4H 5H KD"});
        play({.seat = 3, .command = CMD_MELD, .cards = "5S 6S 7S", .meld = 1});
        play({.seat = 3, .command = CMD_KNOCK, .cards = "QC", .next = 1, .deadwood = deadwood});
        EXPECT_THAT(sent(), ElementsAre("B8"));
        startTurn(1);
        add("8S", 1);
        // After gin nothing may be laid off, so the 8S is refused although it fits the run; at 7
        // it is accepted without a message.
        EXPECT_EQ(message(), deadwood == 0 ? "validationError_12_txt" : "");
    }
    tap("undo_btn.btn");
    meld("3H 4H 5H");
    add("8S", 1);
    tap("done_btn.btn");
    // A lay-off ends with its own closing message instead of a discard; additions still go before
    // new melds.
    EXPECT_THAT(sent(), ElementsAre("BA 5 8S 1 H", "BA 4 3H4H5H R", "BA 8"));
}

TEST_F(Moves, ADoneHandsOnTheLayOffAndTheServersDoneTakesBackWhatItNeverHeard) {
    enter({.gameId = GAME_ID_OKLAHOMA, .seats = {1, 2, 3}, .turn = 2, .hand = "8S 3H 4H 5H KD"});
    play({.seat = 2, .command = CMD_MELD, .cards = "5S 6S 7S", .meld = 1});
    play({.seat = 2, .command = CMD_KNOCK, .cards = "QC", .next = 3, .deadwood = 4});
    play({.seat = 3, .command = CMD_DONE, .next = 1, .deadwood = 9});
    // The knock named seat 3 as the next and called for no answer; the message comes when seat 3
    // is done and the turn reaches the user.
    EXPECT_THAT(sent(), ElementsAre("B8"));
    EXPECT_EQ(Manager::C().tableController->playerAt(3)->deadwoodValue(), 9);

    startTurn(1);
    add("8S", 1);
    tap("undo_btn.btn");
    EXPECT_EQ(hand(), "8S 3H 4H 5H KD");
    add("8S", 1);
    meld("3H 4H 5H");
    // The time runs out before the user taps Done.
    play({.command = CMD_DONE, .next = 0, .deadwood = 10});
    EXPECT_THAT(melds(), ElementsAre("1: 5S 6S 7S"));
    EXPECT_EQ(hand(), "8S 3H 4H 5H KD");
    EXPECT_EQ(user().deadwoodValue(), 10);
    EXPECT_FALSE(shows("done_btn"));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Moves, JokersAreWonAndPlacedWhereTheUserChooses) {
    enter({.gameId = GAME_ID_RUMMY51,
           .hand = "6S 7H 7S 9D 0D KD QC",
           .taken = "QC",
           .melds = {{.cards = "5S $J 7S"}, {.id = 2, .cards = "7C 7D $J", .type = MELD_TYPE_SET}}});
    // The 6S takes the joker's place in the run, as the 7H does in the set. The 7S then completes
    // the suits, and the user holds both jokers.
    add("6S", 1);
    add("7H", 2);
    add("7S", 2);
    EXPECT_EQ(hand(), "9D 0D KD QC $J $J");
    meld("9D 0D $J");
    // The joker fits on either side of 9D 0D. The choices count from 0, and the second puts it at
    // the high end.
    tap("1.btn");
    add("$J", 1);
    tap("0.btn");
    discard("KD");
    // Switches go first, as they win the jokers that the later messages spend. The 7S travels with
    // the switch of its set, and the addition to meld 1 precedes the new meld although it was made
    // after it.
    EXPECT_THAT(sent(), ElementsAre("BA 7 6S 1", "BA 7 7S7H 2", "BA 5 $J 1 L", "BA 4 9D0D$J R", "BA 3 KD"));

    play({.command = CMD_SWITCH, .cards = "6S", .meld = 1});
    play({.command = CMD_SWITCH, .cards = "7S 7H", .meld = 2});
    play({.command = CMD_ADD, .cards = "$J", .meld = 1, .end = "L"});
    play({.command = CMD_MELD, .cards = "9D 0D $J", .meld = 3});
    EXPECT_THAT(melds(), ElementsAre("1: $J 5S 6S 7S", "2: 7C 7D 7H 7S", "3: 9D 0D $J"));
    play({.command = CMD_DISCARD, .cards = "QC", .next = 3, .byServer = true});
    // The set now stands in the order of the server's echo, 7S before 7H, where the staged order
    // was still shown a moment ago.
    EXPECT_THAT(melds(), ElementsAre("1: $J 5S 6S 7S", "2: 7C 7D 7S 7H", "3: 9D 0D $J"));
    EXPECT_EQ(hand(), "KD");
    EXPECT_EQ(cardsAt(1), 1);
}

TEST_F(Moves, EachJokerAddIsSettledByItsOwnEchoAtItsOwnEnd) {
    enter({.gameId = GAME_ID_RUMMY51, .hand = "$J $J $J KD QC", .taken = "QC", .melds = {{.cards = "3D 4D 5D 6D 7D"}}});
    add("$J", 1);
    // Choice 0 is the low end and choice 1 the high one, which gives one joker in front and two
    // behind.
    tap("0.btn");
    add("$J", 1);
    tap("1.btn");
    add("$J", 1);
    tap("1.btn");
    EXPECT_THAT(melds(), ElementsAre("1: $J 3D 4D 5D 6D 7D $J $J"));
    discard("KD");
    EXPECT_THAT(sent(), ElementsAre("BA 5 $J 1 L", "BA 5 $J 1 H", "BA 5 $J 1 H", "BA 3 KD"));

    for (const char* end : {"L", "H", "H"}) {
        // The last two additions are identical, so an echo may settle just one of them. Settling
        // none would show a joker too many, settling both one too few.
        play({.command = CMD_ADD, .cards = "$J", .meld = 1, .end = end});
        EXPECT_THAT(melds(), ElementsAre("1: $J 3D 4D 5D 6D 7D $J $J")) << "after the echo at " << end;
    }
    play({.command = CMD_DISCARD, .cards = "KD", .next = 3});
    // The turn is over and nothing is staged any more, so this is purely what the echoes have laid
    // down.
    EXPECT_THAT(melds(), ElementsAre("1: $J 3D 4D 5D 6D 7D $J $J"));
    EXPECT_EQ(hand(), "QC");
}

TEST_F(Moves, ARummy40PickupCanBeGivenBack) {
    enter({.gameId = GAME_ID_RUMMY40, .hand = "7C 8C KD QC", .pile = "2D 9C"});
    play({.command = CMD_PICKUP, .cards = "9C"});
    meld("7C 8C 9C");
    tap("undo_pickup_btn.btn");
    // Giving the card back is sent as a discard of the 9C. The staged meld that used it is taken
    // apart as well, without any message about it.
    EXPECT_THAT(sent(), ElementsAre("BA 3 9C"));
    play({.command = CMD_DISCARD, .cards = "9C"});
    EXPECT_EQ(hand(), "7C 8C KD QC");
    EXPECT_EQ(pile(), "2D 9C");
    EXPECT_THAT(melds(), IsEmpty());

    // The turn has not passed on: the user can still draw from the stock and end it as usual.
    tap("stoke_btn");
    play({.command = CMD_DRAW, .cards = "2H"});
    discard("KD");
    EXPECT_THAT(sent(), ElementsAre("BA 2", "BA 3 KD"));
}

TEST_F(Moves, BurracoSendsEachMoveOnceAroundTheSideStock) {
    enter({.gameId = GAME_ID_BURRACO,
           .hand = "7S 9S 5H",
           .taken = "5H",
           .melds = {{.owner = 1, .cards = "$J 5S 6S"}, {.owner = 1, .id = 2, .cards = "3H 4H $J 6H"}}});
    // These three moves empty the hand, which sends them at once without a discard, followed by
    // the message for the side stock. The switch goes first although it was made last.
    add("7S", 1);
    add("9S", 1);
    add("5H", 2);
    EXPECT_THAT(sent(), ElementsAre("BA 7 5H 2", "BA 5 7S 1 H", "BA 5 9S 1 H", "BA 11"));
    const std::vector<std::string> staged = melds();
    // The joker moves up from the low end to stand for the 8S between 7S and 9S.
    EXPECT_EQ(staged.front(), "1: 5S 6S 7S $J 9S");

    play({.command = CMD_SWITCH, .cards = "5H", .meld = 2});
    play({.command = CMD_ADD, .cards = "7S", .meld = 1, .end = "H"});
    play({.command = CMD_ADD, .cards = "9S", .meld = 1, .end = "H"});
    // Eleven new cards arrive in the middle of the turn. The table must still look as staged, with
    // the echoed cards neither doubled nor dropped.
    play({.command = CMD_MOVE_SIDE_STOCK, .cards = "0S JS 4C 5C 6C 8D 9D QD KD KH AH"});
    EXPECT_EQ(melds(), staged);
    EXPECT_EQ(cardsAt(1), 11);
    EXPECT_EQ(midCards().burracoSideStock(), 1);

    meld("4C 5C 6C");
    // Takes back only the clubs; what was played before the side stock has been accepted and
    // stays.
    tap("undo_btn.btn");
    EXPECT_EQ(melds(), staged);
    // The rules still count them as this turn's.
    EXPECT_EQ(Manager::M().meldAraeModel->tempAdds.size(), 2);
    EXPECT_EQ(Manager::M().meldAraeModel->tempSwitches.size(), 1);
    add("0S", 1);
    discard("KD");
    // The moves from before the side stock must not go out a second time with the discard.
    EXPECT_THAT(sent(), ElementsAre("BA 5 0S 1 H", "BA 3 KD"));
}

TEST_F(Moves, AValidatedCanastaPickupBringsTheWholePile) {
    // The snapshot shows only the top of the pile.
    enter({.gameId = GAME_ID_CANASTA, .hand = "AH AS 5C 5D 5S", .pile = "7D 8D AD"});
    play({.command = CMD_PICKUP, .cards = "4D 5H 6D 7D 8D AD"});
    // Of the six cards named, just the top one comes into the hand; the rest waits until the
    // pickup has been validated.
    EXPECT_EQ(hand(), "AH AS 5C 5D 5S AD");
    meld("AH AS AD");
    // A meld with the picked card goes out at once, together with the request to validate, instead
    // of waiting for the discard.
    EXPECT_THAT(sent(), ElementsAre("BA 4 AHASAD S", "BA 12"));

    play({.command = CMD_MELD, .cards = "AH AS AD", .meld = 1, .type = MELD_TYPE_SET});
    // Sent without settling, so that the test can look in while the five remaining cards are still
    // moving.
    table.send(Echo{.command = CMD_VALIDATE_PICKUP}.body());
    advance(600ms);
    EXPECT_TRUE(queueHeld()) << "the next move could name a card that is still in the air";
    settle();
    EXPECT_EQ(hand(), "5C 5D 5S 4D 5H 6D 7D 8D");
    EXPECT_EQ(pile(), "");
    // Three fives and the five cards from under the ace.
    EXPECT_EQ(cardsAt(1), 8);
    EXPECT_FALSE(shows("undo_pickup_btn"));
}

TEST_F(Moves, AValidatedPickupCannotBeGivenBackWhenOnlyARedThreeFollows) {
    enter({.gameId = GAME_ID_CANASTA, .hand = "AH AS 5C 5D", .pile = "3D AD"});
    play({.command = CMD_PICKUP, .cards = "3D AD"});
    meld("AH AS AD");
    play({.command = CMD_MELD, .cards = "AH AS AD", .meld = 1, .type = MELD_TYPE_SET});
    play({.command = CMD_VALIDATE_PICKUP});
    // The red three does not come into the hand, so no card arrives to mark the end of the pickup.
    // The button for giving it back must disappear all the same.
    EXPECT_EQ(hand(), "5C 5D");
    EXPECT_FALSE(shows("undo_pickup_btn"));
}

TEST_F(Moves, ACanastaMeldThatEmptiesTheHandGoesOutUnlessThePileIsToCome) {
    enterNext({.gameId = GAME_ID_CANASTA, .hand = "AH AS", .pile = "7D AD"});
    play({.command = CMD_PICKUP, .cards = "7D AD"});
    meld("AH AS AD");
    // The hand is empty, but the 7D is still to come from the pile, so the user asks for
    // validation and does not go out.
    EXPECT_THAT(sent(), ElementsAre("BA 4 AHASAD S", "BA 12"));

    // Both melds already have seven cards. With the 2H as a wild card, the whole hand fits onto
    // the kings.
    enterNext(
        {.gameId = GAME_ID_CANASTA,
         .hand = "KC KD 2H",
         .taken = "KD",
         .melds = {{1, 1, "KH KH KS KS KC KD $J", MELD_TYPE_SET}, {1, 2, "QH QH QS QS QC QD QD", MELD_TYPE_SET}}});
    meld("KC KD 2H");
    // The cards join the user's own meld of kings as three additions. The hand is empty and no
    // pile is to come, so the closing message takes the place of a discard.
    EXPECT_THAT(sent(), ElementsAre("BA 5 KC 1 H", "BA 5 KD 1 H", "BA 5 2H 1 H", "BA 8"));
    for (const char* code : {"KC", "KD", "2H"})
        play({.command = CMD_ADD, .cards = code, .meld = 1, .end = "H"});
    EXPECT_EQ(melds().front(), "1: KH KH KS KS KC KD $J KC KD 2H");
}

TEST_F(Moves, ACanastaUndoKeepsAValidatedPickupAndForgetsAnUndoneOpening) {
    enterNext({.gameId = GAME_ID_CANASTA, .hand = "AH AS 5C 5D 5S KD", .pile = "AD"});
    play({.command = CMD_PICKUP, .cards = "AD"});
    meld("AH AS AD");
    play({.command = CMD_MELD, .cards = "AH AS AD", .meld = 1, .type = MELD_TYPE_SET});
    play({.command = CMD_VALIDATE_PICKUP});
    meld("5C 5D 5S");
    // The undo reaches back only to the validated pickup: the fives return, while the aces stay on
    // the table.
    tap("undo_btn.btn");
    EXPECT_EQ(hand(), "5C 5D 5S KD");
    EXPECT_THAT(melds(), ElementsAre("1: AH AS AD"));

    enterNext({.gameId = GAME_ID_CANASTA, .hand = "AH AS AD 5C 5D 5S KD QD", .taken = "QD"});
    meld("AH AS AD");
    tap("undo_btn.btn");
    meld("5C 5D 5S");
    discard("KD");
    // By the usual count of Canasta the aces were worth 3 * 20 = 60 and the fives are worth 3 * 5
    // = 15. If the undone aces still counted, the poor opening would slip through.
    EXPECT_EQ(message(), "validationError_40_txt");
}

} // namespace
} // namespace kestrova
