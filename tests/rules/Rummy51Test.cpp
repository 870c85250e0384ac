/*
 * Checks the two games that share Rummy51GameLogic: where jokers go in new melds, how they are
 * scored, how they are won back from laid melds, and what a discard demands at the end of a turn.
 * The turn is kept in the table's models and in switchedJokerCount, so the order of adds, stages
 * and discards within a test matters. Many cases run for both games, which differ in the ace and
 * the opening score.
 */
#include "gameEngine/Rummy51GameLogic.h"
#include "rules/RulesTable.h"

namespace kestrova {
namespace {

using Table = RulesTable<Rummy51GameLogic>;

// With the flag set, switches and discards are judged without the opening score, so tests of other
// rules need not stage a high meld first.
struct OpenedTable : Table {
    explicit OpenedTable(int gameId = GAME_ID_RUMMY51) : Table(gameId) { rules->validateMinInitialMeldScore = true; }
};

TEST(Rummy51, PlacesJokersWhereOnlyOnePlaceFits) {
    // A joker fills a gap first and otherwise goes to the only open end: before KH AH, since
    // nothing follows a high ace, and after AH 2H, since nothing precedes a low one. JH AH lacks
    // two cards and has one joker, so it fails.
    expectMelds(GAME_ID_RUMMY51, {
                                     {.picked = "5H 7H $J", .laid = "5H $J 7H"},
                                     {.picked = "$J 8H $J 5H", .laid = "5H $J $J 8H"},
                                     {.picked = "KH AH $J", .laid = "$J KH AH"},
                                     {.picked = "3H AH $J", .laid = "AH $J 3H"},
                                     {.picked = "2H AH $J", .laid = "AH 2H $J"},
                                     {.picked = "5H 6H 7H 9H $J", .laid = "5H 6H 7H $J 9H"},
                                     {.picked = "$J 7S 7H", .laid = "7S 7H $J", .type = MELD_TYPE_SET},
                                     {.picked = "JH AH $J", .result = ERROR_MELD_INVALID_MELD},
                                     {.picked = "7H 7S 7D $J $J", .result = ERROR_MELD_INVALID_MELD},
                                     {.picked = "7H 8H 7S $J", .result = ERROR_MELD_INVALID_MELD},
                                     {.picked = "7S 7H 8H $J", .result = ERROR_MELD_INVALID_MELD},
                                     {.picked = "$J $J $J", .result = ERROR_MELD_INVALID_MELD},
                                 });
    // Here the ace is only high, so AH 2H 3H fails and a joker cannot rescue AH 2H either.
    expectMelds(GAME_ID_RUMMY40, {
                                     {.picked = "QH KH AH"},
                                     {.picked = "AH 2H 3H", .result = ERROR_MELD_INVALID_MELD},
                                     {.picked = "2H AH $J", .result = ERROR_MELD_INVALID_MELD},
                                     {.picked = "$J $J $J", .result = ERROR_MELD_INVALID_MELD},
                                 });
}

TEST(Rummy51, OffersEveryPlaceForSpareJokers) {
    const struct {
        int game;
        const char* picked;
        std::vector<std::string> options;
    } choices[] = {
        {GAME_ID_RUMMY51, "5H 6H $J", {"R $J 5H 6H", "R 5H 6H $J"}},
        {GAME_ID_RUMMY51, "5H $J $J", {"R $J $J 5H", "R 5H $J $J", "R $J 5H $J", "S 5H $J $J"}},
        {GAME_ID_RUMMY51, "AH $J $J", {"R $J $J AH", "R AH $J $J", "S AH $J $J"}},
        {GAME_ID_RUMMY40, "AH $J $J", {"R $J $J AH", "S AH $J $J"}},
        {GAME_ID_RUMMY40, "QH KH $J", {"R $J QH KH", "R QH KH $J"}},
        {GAME_ID_RUMMY51, "$J $J 5H $J", {"R $J $J $J 5H", "R 5H $J $J $J", "S 5H $J $J"}},
        {GAME_ID_RUMMY51, "$J $J 2H", {"S 2H $J $J"}},
    };
    for (const auto& row : choices) {
        SCOPED_TRACE(row.picked);
        Table table{row.game};
        // The verdict is an error code, but it means that the user must choose; the choices wait
        // in meldOptions and carry the id of the tried meld.
        EXPECT_EQ(table.meld(row.picked), ERROR_MELD_SHOW_MELD_OPTIONS);
        std::vector<std::string> offered;
        for (const MeldOption& option : table.rules->meldOptions()) {
            offered.push_back(option.type + " " + notation(option.cards));
            EXPECT_EQ(option.id, table.tried->meldID);
        }
        EXPECT_EQ(offered, row.options);
    }
}

TEST(Rummy51, AJokerScoresAsTheCardItStandsFor) {
    Table table{GAME_ID_RUMMY51};
    const auto score = [&](const char* laid, const char* type) {
        return Rummy51GameLogic::calculateMeldScore(table.lay(laid, type));
    };
    // The joker is an ace after QH KH, so 10 + 10 + 11 = 31, and a low ace before 2H 3H, so 1 + 2
    // + 3 = 6. In a set it copies the rank: three aces at 11 make 33.
    EXPECT_EQ(score("QH KH $J", MELD_TYPE_RUN), 31);
    EXPECT_EQ(score("0H JH $J", MELD_TYPE_RUN), 30);
    EXPECT_EQ(score("$J 2H 3H", MELD_TYPE_RUN), 6);
    EXPECT_EQ(score("AH $J 3H", MELD_TYPE_RUN), 6);
    EXPECT_EQ(score("AH AS $J", MELD_TYPE_SET), 33);
}

TEST(Rummy51, AddsAndSwitchesOnRuns) {
    for (const int game : {GAME_ID_RUMMY51, GAME_ID_RUMMY40}) {
        SCOPED_TRACE(game);
        OpenedTable table{game};
        // The first two rows each win a joker, and KH takes the one next to the ace, whose place
        // it fits. The last row must stay last, because the options checked below are the ones it
        // leaves; a joker fits both ends of 5H 6H 7H, but only the low end of QH KH AH.
        expectAdds(table,
                   {
                       {.card = "6H", .onto = "5H $J 7H", .gives = "5H 6H 7H", .result = VALIDATION_SWITCH_SUCSSES},
                       {.card = "KH", .onto = "$J $J AH", .gives = "$J KH AH", .result = VALIDATION_SWITCH_SUCSSES},
                       {.card = "6S", .onto = "5H $J 7H", .result = ERROR_ADD_INVALID_ADD},
                       {.card = "8H", .onto = "5H $J 7H", .gives = "5H $J 7H 8H", .pos = "H"},
                       {.card = "$J", .onto = "QH KH AH", .gives = "$J QH KH AH", .pos = "L"},
                       {.card = "$J", .onto = "5H 6H 7H", .result = ERROR_MELD_SHOW_ADD_OPTIONS},
                   });
        EXPECT_THAT(table.rules->meldOptions(),
                    testing::ElementsAre(testing::Field(&MeldOption::pos, "L"), testing::Field(&MeldOption::pos, "H")));
        EXPECT_EQ(table.rules->switchedJokerCount, 2);
    }
}

TEST(Rummy51, AJokerLaidInThisTurnCannotBeWonBack) {
    OpenedTable table;
    EXPECT_EQ(table.add("6H", table.stage("5H $J 7H")), ERROR_ADD_INVALID_ADD);
    MeldModel& run = table.lay("QH KH AH");
    // Adding through the table also records the joker as a pending add. JH is the very card it
    // stands for, yet it is refused within the same turn.
    table.add("$J", run);
    EXPECT_EQ(table.add("JH", run), ERROR_ADD_INVALID_ADD);
}

TEST(Rummy51, TwoCardsWinTheJokerOfASet) {
    OpenedTable table;
    MeldModel& set = table.lay("7H 7S $J", MELD_TYPE_SET);
    EXPECT_EQ(table.add("7D", set), VALIDATION_SUCSSES);
    EXPECT_EQ(table.add("7H", set), ERROR_ADD_INVALID_ADD);
    EXPECT_EQ(table.add("$J", set), ERROR_ADD_INVALID_ADD);
    // 7D joined the set beside the joker; 7C completes the four suits and frees it. Both cards go
    // out in one record, so no separate add may be left pending.
    EXPECT_EQ(table.add("7C", set), VALIDATION_SWITCH_SUCSSES);
    EXPECT_EQ(table.record.card, "7C7D");
    EXPECT_THAT(table.area->tempAdds, testing::IsEmpty());

    // The set is still in switch mode, and must not grow a joker from the failed try.
    EXPECT_EQ(table.add("9C", set), ERROR_ADD_INVALID_ADD);
    EXPECT_EQ(notation(set.cards), "7H 7S 7D 7C");
}

TEST(Rummy51, TheFirstTurnOnTheTableMustReachTheOpeningScore) {
    for (const int game : {GAME_ID_RUMMY51, GAME_ID_RUMMY40}) {
        Table table{game};
        MeldModel& run = table.lay("5H $J 7H");
        EXPECT_EQ(table.add("6H", run), ERROR_SWITCH_THRESHOLD_VIOLATION);
        EXPECT_EQ(table.add("8H", run), VALIDATION_SUCSSES);
        // Adding 8H to another player's run is allowed before opening but earns nothing towards
        // the score, so the discard is refused.
        EXPECT_EQ(table.discard("9C"), ERROR_DISCARD_THRESHOLD_VIOLATION);

        // Four cards at 10 make 40, enough for one game and short for the other; AS adds 11 and
        // reaches 51. Only then may the joker be won from the run.
        MeldModel& own = table.stage("0S JS QS KS");
        EXPECT_EQ(table.discard("9C"),
                  game == GAME_ID_RUMMY40 ? VALIDATION_SUCSSES : ERROR_DISCARD_THRESHOLD_VIOLATION);
        table.add("AS", own);
        EXPECT_EQ(table.discard("9C"), VALIDATION_SUCSSES);
        EXPECT_EQ(table.add("6H", run), VALIDATION_SWITCH_SUCSSES);
    }
}

TEST(Rummy51, GoingOutNeedsNoOpeningScore) {
    Table table{GAME_ID_RUMMY51};
    // The meld is worth just 2 + 3 + 4 = 9, but discarding the only card held ends the hand.
    table.stage("2H 3H 4H");
    table.hold("9C");
    EXPECT_EQ(table.discard("9C"), VALIDATION_SUCSSES);
}

TEST(Rummy51, EveryWonJokerIsPlacedHoweverOftenTheDiscardIsTried) {
    for (const int game : {GAME_ID_RUMMY51, GAME_ID_RUMMY40}) {
        SCOPED_TRACE(game);
        OpenedTable table{game};
        ASSERT_EQ(table.add("6H", table.lay("5H $J 7H")), VALIDATION_SWITCH_SUCSSES);
        ASSERT_EQ(table.add("6S", table.lay("5S $J 7S")), VALIDATION_SWITCH_SUCSSES);
        table.stage("8C 9C $J");
        // Two jokers were won and one is placed. The second try must fail in the same way, so a
        // refused discard may not use up the count.
        EXPECT_EQ(table.discard("9C"), ERROR_DISCARD_UNUSED_SWITCHED_JOKER);
        EXPECT_EQ(table.discard("9C"), ERROR_DISCARD_UNUSED_SWITCHED_JOKER);

        // A joker added to a laid run counts as placed, just like one in a staged meld.
        table.add("$J", table.lay("QH KH AH"));
        table.stage("5D $J 7D");
        EXPECT_EQ(table.discard(""), ERROR_DISCARD_NO_CARDS_SELECTED);
        EXPECT_EQ(table.rules->switchedJokerCount, 2);
        EXPECT_EQ(table.discard("9C"), VALIDATION_SUCSSES);
        // The third joker is no credit against the next turn's switch.
        EXPECT_EQ(table.rules->switchedJokerCount, 0);
    }
}

TEST(Rummy40, ThePickedUpCardGoesIntoANewMeldWhateverIsDiscarded) {
    OpenedTable table{GAME_ID_RUMMY40};
    table.user->setPickedUpCard("9S");
    table.rules->switchedJokerCount = 1;
    table.stage("5H $J 7H");
    // 9S goes onto a laid meld, which does not count as a new one. Discarding 9S itself and
    // discarding another card get different errors, and neither attempt touches the joker count.
    table.add("9S", table.lay("6S 7S 8S"));
    EXPECT_EQ(table.discard("9S"), ERROR_DISCARD_MUST_USE_PICKUP);
    EXPECT_EQ(table.discard("4C"), ERROR_DISCARD_PICKUP_NOT_USED);
    EXPECT_EQ(table.discard("$J"), ERROR_DISCARD_PICKUP_NOT_USED);
    EXPECT_EQ(table.rules->switchedJokerCount, 1);

    table.stage("9D 9H 9S", MELD_TYPE_SET);
    EXPECT_EQ(table.discard("$J"), VALIDATION_SUCSSES_DISCARD_JOKER);
    table.user->setPickedUpCard("$J");
    // The staged 5H $J 7H already holds a joker, but discarding the same code that was picked up
    // is refused all the same.
    EXPECT_EQ(table.discard("$J"), ERROR_DISCARD_MUST_USE_PICKUP);
}

} // namespace
} // namespace kestrova
