/*
 * Checks the host's side of the card games on three levels: the rules in Round, the opponents'
 * Strategy and the Dealer that runs a table by messages. Whole rounds are played by the strategy
 * alone to show that no card is lost and that every game ends. Rigged rounds then pin down single
 * rules. The dealer tests act as the user, sending coded messages and moving a manual clock, and
 * read the answers from a list.
 */
#include "host/TestHost.h"
#include "host/dealer/Strategy.h"
#include "platform/time/ManualClock.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrova::host {
namespace {

using namespace Consts;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gathers the cards from every place a round can keep them, so a new place has to be added here
// too. It is a multiset because equal cards may occur more than once and their number must be
// kept.
std::multiset<std::string> everyCard(const Round& round) {
    std::string all = round.stock + round.pile + round.knockCard;
    for (const auto& [seat, player] : round.players)
        all += player.hand + player.redThrees;
    for (const LaidMeld& meld : round.melds)
        all += meld.cards;
    for (const std::string& sideStock : round.sideStocks)
        all += sideStock;
    const auto cards = CardCode::split(all);
    return {cards.begin(), cards.end()};
}

/// The kinds of move that rounds have shown.
struct Tally {
    std::set<int> commands;
    int roundsFinishedByAPlayer = 0;
};

// Lets the strategy play every seat until the round is over and checks after each plan that the
// cards are still those of the start. The limit of 500 plans turns a round that never ends into a
// failure. A failed ASSERT leaves just this function, so the caller goes on to its next seed.
void playOut(Round& round, Tally& tally) {
    const auto deck = everyCard(round);
    for (int plans = 0; round.phase != Round::Phase::over; ++plans) {
        ASSERT_LT(plans, 500);
        const Plan plan = planMoves(round);
        ASSERT_THAT(plan.gestures, testing::Not(IsEmpty())) << "no legal move with " << round.players[round.turn].hand;
        for (const Move& move : plan.moves)
            for (const Echo& echo : round.play(round.turn, move))
                tally.commands.insert(echo.move.command);
        ASSERT_EQ(everyCard(round), deck);
    }
    // A finisher of 0 means that the round ended without a player going out.
    tally.roundsFinishedByAPlayer += round.finisher != 0;
}

class Opponents : public testing::TestWithParam<int> {};

TEST_P(Opponents, EndTheirRoundsWithEveryCardAndEveryKindOfMove) {
    constexpr int rounds = 12;
    const int game = GetParam();
    // Two players face each other in seats 1 and 3. Burraco and Canasta always use that row, while
    // the other games go through the table by seed: 0 for two players, 1 for three, 2 for four, 3
    // for two again.
    const std::vector<int> seatings[] = {{1, 3}, {1, 2, 3}, {1, 2, 3, 4}};
    Tally tally;
    for (int seed = 0; seed < rounds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Seeded with its own number, a round that fails can be played again in exactly the same
        // way.
        std::mt19937 random(seed);
        Round round{game, seatings[game == GAME_ID_BURRACO || game == GAME_ID_CANASTA ? 0 : seed % 3], random};
        playOut(round, tally);
    }

    // Each game needs a row, even an empty one as for Rummy, because at() throws for a missing
    // key.
    const std::map<int, std::vector<int>> specialMoves{
        {GAME_ID_GIN, {CMD_PASS, CMD_KNOCK, CMD_DONE}},
        {GAME_ID_OKLAHOMA, {CMD_PASS, CMD_KNOCK, CMD_DONE}},
        {GAME_ID_RUMMY, {}},
        {GAME_ID_RUMMY51, {CMD_SWITCH}},
        {GAME_ID_RUMMY40, {CMD_SWITCH}},
        {GAME_ID_BURRACO, {CMD_SWITCH, CMD_MOVE_SIDE_STOCK}},
        {GAME_ID_CANASTA, {CMD_VALIDATE_PICKUP, CMD_DONE}},
    };
    EXPECT_THAT(tally.commands, testing::IsSupersetOf({CMD_DRAW, CMD_PICKUP, CMD_MELD, CMD_ADD, CMD_DISCARD}));
    EXPECT_THAT(tally.commands, testing::IsSupersetOf(specialMoves.at(game)));
    // At least 6 of the 12 rounds must be won by going out, so that opponents who merely run down
    // the stock do not pass.
    EXPECT_GE(tally.roundsFinishedByAPlayer, rounds / 2);
}

// The names become part of the test names, for which GoogleTest accepts letters, digits and
// underscores and which must differ from each other.
INSTANTIATE_TEST_SUITE_P(Games, Opponents, testing::ValuesIn(VALID_GAME_IDS),
                         [](const auto& game) { return std::string{GAME_NAMES_OPEN_GRAPH.at(game.param)}; });

/// A round of two in which seat 1 is to take a card.
Round rigged(int game, std::string hand, std::string pile) {
    // Left at its default seed, so the parts of the deal that are not replaced are the same in
    // each run. The given hand and pile are not taken out of the stock, so cards may occur twice
    // and a count of the deck means nothing here.
    std::mt19937 random;
    Round round{game, {1, 3}, random};
    round.players[1].hand = std::move(hand);
    round.pile = std::move(pile);
    round.phase = Round::Phase::take;
    return round;
}

TEST(Round, ACanastaPickupBringsThePileOnlyWhenValidated) {
    Round round = rigged(GAME_ID_CANASTA, "KHKS4C", "3D5HKD");
    round.play(1, {.command = CMD_PICKUP, .cards = "KD"});
    // The forced move gives the pickup back: the pile is whole again and seat 1 still has the
    // turn.
    EXPECT_EQ(round.play(1, round.forcedMove()).front().nextSeat, 1);
    EXPECT_EQ(round.pile, "3D5HKD");

    // Removes what the deal may have left here, so that the 3D at the end can only come from the
    // pile.
    round.players[1].redThrees.clear();
    round.play(1, {.command = CMD_PICKUP, .cards = "KD"});
    // The card taken must be melded before the turn may end.
    EXPECT_THROW(round.play(1, {.command = CMD_DISCARD, .cards = "4C"}), IllegalMove);
    round.play(1, {.command = CMD_MELD, .cards = "KHKSKD", .meldType = MELD_TYPE_SET});
    // Only now does the rest of the pile, "3D5H", reach the player: 5H joins the hand, and 3D goes
    // to the red threes.
    round.play(1, {.command = CMD_VALIDATE_PICKUP});
    EXPECT_EQ(round.players[1].hand, "4C5H");
    EXPECT_EQ(round.players[1].redThrees, "3D");
}

TEST(Round, ASetSwitchLeavesTheCardsInTheOrderInWhichTheyWereLaid) {
    Round round = rigged(GAME_ID_RUMMY51, "7D7C4C", "9S");
    round.melds = {{.owner = 3, .id = 1, .cards = "7H$J7S", .type = MELD_TYPE_SET}};
    round.play(1, {.command = CMD_PICKUP, .cards = "9S"});
    // The cards are asked for as "7C7D", but the echo has them as "7D7C", the order they have in
    // the hand and then in the meld. A client has to follow the echo to show the same table. The
    // joker moves into the hand.
    EXPECT_EQ(round.play(1, {.command = CMD_SWITCH, .cards = "7C7D", .meldId = 1}).front().move.cards, "7D7C");
    EXPECT_EQ(round.melds.front().cards, "7H7S7D7C");
    EXPECT_EQ(round.players[1].hand, "4C9S$J");
}

TEST(Round, ASideStockReplacesAnEmptyStock) {
    Round round = rigged(GAME_ID_BURRACO, "7D4C", "9S");
    // With one card left, the draw empties the stock, and the discard that follows brings in a
    // side stock of 11 cards. This comes as a second echo from seat 0, which is no player's.
    round.stock = "KH";
    round.play(1, {.command = CMD_DRAW});
    const std::vector<Echo> echoes = round.play(1, {.command = CMD_DISCARD, .cards = "KH"});
    ASSERT_EQ(echoes.size(), 2U);
    EXPECT_EQ(echoes.back().seat, 0);
    EXPECT_EQ(round.stockSize(), 11);
}

TEST(Strategy, WinsTheJokerOfASetOnlyWhenItCanPlaceIt) {
    Round round = rigged(GAME_ID_RUMMY51, "7D7C4C9S", "KD");
    round.phase = Round::Phase::play;
    // The joker could be won with 7C and 7D, but the four kings are complete and offer it no
    // place, so the plan is a mere discard. Once the run 4H5H6H is on the table, the joker can be
    // added there, and the switch becomes worthwhile.
    round.melds = {{.owner = 3, .id = 1, .cards = "7H7S$J", .type = MELD_TYPE_SET},
                   {.owner = 1, .id = 2, .cards = "KHKSKDKC", .type = MELD_TYPE_SET}};
    const auto commands = [&] {
        std::vector<int> planned;
        for (const Move& move : planMoves(round).moves)
            planned.push_back(move.command);
        return planned;
    };
    EXPECT_THAT(commands(), ElementsAre(CMD_DISCARD));
    round.melds.push_back({.owner = 3, .id = 3, .cards = "4H5H6H", .type = MELD_TYPE_RUN});
    EXPECT_THAT(commands(), ElementsAre(CMD_SWITCH, CMD_ADD, CMD_DISCARD));
}

/// The user's side of a table, message by message.
class DealerTest : public testing::Test {
protected:
    // Opens a table and takes the user to it: "B1" asks for the state of the table, which comes as
    // "B2", and "B5" takes the seat and pays the stake. Tests that need other options or another
    // account must set them before this call.
    void sit(int game, const char* gameType = GAME_TYPE_RING) {
        const TableOrder order{
            .tableId = "7", .type = TYPE_PRACTICE, .gameType = gameType, .stake = 250, .gameId = game};
        dealer.emplace(
            order, account, [this](const Message& message) { received.push_back(message); }, options);
        send("B1");
        send("B5");
    }

    // The default parameter is the id of the table that sit() opens.
    void send(const char* code, Row params = {"7"}) { dealer->receive(Message{code, "", std::move(params)}); }

    void send(const Move& move) {
        // The fourth field has two meanings: a meld sends its type there, and any other move the
        // id of the meld it concerns.
        const Field second = move.command == CMD_MELD ? Field{move.meldType} : Field{move.meldId};
        send("BA", {"7", move.command, move.cards, second, move.pos});
    }

    // Goes in steps of a second so as to stop within a second of the start of the turn, which the
    // tests of the turn time rely on.
    void awaitTurn() {
        for (int second = 0; second < 100 && !dealer->awaitsUser(); ++second)
            clock.advance(1s);
        ASSERT_TRUE(dealer->awaitsUser());
    }

    // Plays the user's turns with the opponents' strategy and otherwise lets time pass. The dealer
    // must accept each of these moves, so any fault fails the test.
    void playUntil(const char* state) {
        for (int step = 0; step < 100'000 && dealer->state() != state; ++step) {
            if (dealer->awaitsUser())
                for (const Move& move : planMoves(*dealer->round()).moves)
                    send(move);
            else
                clock.advance(1s);
        }
        ASSERT_EQ(dealer->state(), state);
        EXPECT_THAT(dealer->faults(), IsEmpty());
    }

    // Searches from the back for the latest message with the code. If there is none, the result is
    // an empty message, not an error.
    Message last(std::string_view code) const {
        const auto found = std::ranges::find(received.rbegin(), received.rend(), code, &Message::code);
        return found == received.rend() ? Message{""} : *found;
    }

    // Refers to the live hand, so a test that compares it later has to take a copy first.
    const std::string& hand() const { return dealer->round()->players.at(dealer->userSeat()).hand; }

    // The order of the members matters: the clock exists before the dealer, and the dealer goes
    // first, while the account and the list that it uses are still there.
    ManualClock clock;
    Account account{.extUserId = "me", .name = "Tess", .balance = 1000};
    DealerOptions options{.players = 2};
    std::vector<Message> received;
    std::optional<Dealer> dealer;
};

TEST_F(DealerTest, ARingGameTakesTheStakeAndPaysItsWinner) {
    sit(GAME_ID_RUMMY51);
    EXPECT_EQ(last("B5").real(2), 750);
    playUntil(STATE_WAITING);

    const Row winner = last("BB").rows(1).front();
    EXPECT_EQ(winner.text(2), "");
    EXPECT_EQ(winner.integer(5), 500);
    // The winner gets both stakes, 2 * 250 = 500, so the user ends with 750 + 500 = 1250 or stays
    // at 750.
    EXPECT_EQ(account.balance, winner.text(6) == "me" ? 1250 : 750);

    // One chip less than the stake, so the request for another game is refused.
    account.balance = 249;
    send("B5");
    EXPECT_EQ(last("B5").integer(1), 2);
    EXPECT_EQ(dealer->state(), STATE_WAITING);
}

TEST_F(DealerTest, ATournamentIsPaidOnceAfterSeveralRounds) {
    sit(GAME_ID_GIN, GAME_TYPE_SINGLE);
    playUntil(STATE_FINISH);
    EXPECT_GT(last("BB").integer(2), 1);
    EXPECT_NE(last("BB").integer(4), 1);
    // Counts the tournament as one game, however many rounds it took.
    EXPECT_EQ(account.gamesPlayed, 1);
    EXPECT_GE(last("BI").rows(1).back().integer(3), 100);
    EXPECT_EQ(last("BI").rows(1).front().integer(4), 500);
}

TEST_F(DealerTest, AMoveWithACardThatIsNotHeldIsReportedAndChangesNothing) {
    sit(GAME_ID_RUMMY);
    awaitTurn();
    send({.command = CMD_DRAW});
    const std::string before = hand();
    // Two characters make a card, so this takes the first two of the hand and adds a joker that is
    // not there. The second draw fails for another reason, as the turn's draw is already done.
    // Both faults are kept in order.
    send({.command = CMD_MELD, .cards = before.substr(0, 4) + "$J", .meldType = MELD_TYPE_RUN});
    send({.command = CMD_DRAW});
    EXPECT_THAT(dealer->faults(), ElementsAre(HasSubstr("does not hold $J"), HasSubstr("not open")));
    EXPECT_EQ(hand(), before);
}

TEST_F(DealerTest, AnAbsentUserDiscardsWhatIsDrawnAndThenGoesOnAutoPlay) {
    sit(GAME_ID_RUMMY51);
    awaitTurn();
    const std::string before = hand();
    // Emptied so that the first two messages are the moves made for the user: a draw, and the
    // discard of the same card.
    received.clear();
    for (int second = 0; second < options.turnTime.count() && dealer->awaitsUser(); ++second)
        clock.advance(1s);
    ASSERT_GE(received.size(), 2U);
    EXPECT_EQ(received[1].integer(2), CMD_DISCARD);
    EXPECT_EQ(received[1].text(4), received[0].text(4));
    EXPECT_EQ(received[1].size(), 10U);
    EXPECT_EQ(hand(), before);

    awaitTurn();
    // A second turn missed in a row puts the user on auto play, and "BE" then hands the turns
    // back.
    clock.advance(options.turnTime);
    EXPECT_EQ(last("B6").rows(2).front().text(4), PLAYER_STATUS_AUTO);
    send("BE");
    awaitTurn();
}

TEST_F(DealerTest, ADrawDoesNotRenewTheTurnTime) {
    sit(GAME_ID_RUMMY);
    awaitTurn();
    // The turn began within the last second.
    clock.advance(options.turnTime - 10s);
    send({.command = CMD_DRAW});
    // By now between two seconds and one second of the turn are left, so the user is still
    // awaited. The two seconds further down reach the end. Had the draw renewed the time, no
    // discard would come by then.
    clock.advance(8s);
    ASSERT_TRUE(dealer->awaitsUser());
    send("B1");
    EXPECT_GE(last("B2").real(7), 95);
    received.clear();
    clock.advance(2s);
    const auto userDiscards = [this](const Message& echo) {
        return echo.code() == "BA" && echo.integer(1) == dealer->userSeat() && echo.integer(2) == CMD_DISCARD;
    };
    EXPECT_TRUE(std::ranges::any_of(received, userDiscards));
}

TEST_F(DealerTest, ARejoinShowsTheTurnInProgress) {
    sit(GAME_ID_BURRACO);
    awaitTurn();
    const std::string pile = dealer->round()->pile;
    send({.command = CMD_PICKUP, .cards = CardCode::last(pile)});
    send("B1");

    const Message snapshot = last("B2");
    EXPECT_EQ(snapshot.integer(8), dealer->userSeat());
    EXPECT_EQ(snapshot.text(9), "");
    EXPECT_EQ(snapshot.text(12), hand());
    // The star marks a pile that has been picked up in this turn. The cards before it are those
    // from before the pickup, though they are in the hand by now.
    EXPECT_EQ(snapshot.text(13), pile + "*");
    EXPECT_EQ(snapshot.integer(19), dealer->round()->stockSize());
    EXPECT_EQ(snapshot.integer(21), 2);
    EXPECT_EQ(snapshot.text(22), "1");
    EXPECT_EQ(snapshot.integer(27), 250);
}

TEST(TestHost, OpensADealersTableForKnownGamesOnly) {
    ManualClock clock;
    TestHost host;
    // The game has an id but no dealer, so the id alone does not open a table.
    EXPECT_FALSE(host.tables.open({.gameId = GAME_ID_RUMMY500}));
    EXPECT_TRUE(host.tables.open({.gameId = GAME_ID_CANASTA}));
    EXPECT_NE(host.dealer(), nullptr);
}

} // namespace
} // namespace kestrova::host
