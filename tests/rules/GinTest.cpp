/*
 * Puts small gin tables into one state at a time and asks the rules to judge melds, knocks,
 * lay-offs and discards. The state is set straight on the shared models: staged or laid melds, the
 * knock threshold, lastGinTurn and isGinWin. Every table is built inside its own test, so no flag
 * carries over to another.
 */
#include "gameEngine/GinGameLogic.h"
#include "rules/RulesTable.h"

namespace kestrova {
namespace {

using GinTable = RulesTable<GinGameLogic>;

TEST(Gin, AnAceIsAlwaysLow) {
    expectMelds(GAME_ID_GIN, {{.picked = "AH 2H 3H"}, {.picked = "QH KH AH", .result = ERROR_MELD_INVALID_MELD}});
}

// Deadwood is what the hand holds besides the picked card, and it may equal the threshold. At 10,
// AH 9C counts 1 + 9 = 10 and passes, while AH QC counts 1 + 10 = 11 and fails.
TEST(Gin, AKnockNeedsLittleDeadwood) {
    const struct {
        double threshold;
        const char* hand;
        const char* picked;
        ValidationResult result;
    } knocks[] = {
        {10, "AH 9C KD", "KD", VALIDATION_SUCSSES},
        {10, "AH QC KD", "KD", ERROR_KNOCK_INVALID_KNOCK},
        {2, "2H KD", "KD", VALIDATION_SUCSSES},
        {1, "AH KD", "KD", ERROR_KNOCK_INVALID_KNOCK}, // an ace turned up demands gin
        {1, "KD", "KD", VALIDATION_SUCSSES},
        {0, "AH KD", "KD", ERROR_KNOCK_INVALID_KNOCK}, // no card turned up
        {0, "KD", "KD", VALIDATION_SUCSSES},
        {10, "AH KD", "", ERROR_KNOCK_NO_CARDS_SELECTED},
        {10, "AH KD", "AH KD", ERROR_KNOCK_MANY_CARDS_SELECTED},
    };
    for (const auto& row : knocks) {
        GinTable table{GAME_ID_OKLAHOMA};
        table.mid->setKnockThreshold(row.threshold);
        table.hold(row.hand);
        EXPECT_EQ(table.rules->validateKnock(cards(row.picked)), row.result) << row.hand << " at " << row.threshold;
    }
}

TEST(Gin, NobodyDiscardsAfterMeldingOrAKnock) {
    GinTable melded{GAME_ID_GIN};
    melded.stage("5H 6H 7H");
    EXPECT_EQ(melded.discard("KD"), ERROR_DISCARD_AFTER_KNOCK);

    GinTable knocked{GAME_ID_GIN};
    knocked.table->lastGinTurn = true;
    EXPECT_EQ(knocked.discard("KD"), ERROR_DISCARD_AFTER_KNOCK);
    // The answer to a knock may lay down the whole hand.
    knocked.hold("5H 6H 7H");
    EXPECT_EQ(knocked.meld("5H 6H 7H"), VALIDATION_SUCSSES);
}

TEST(Gin, ALayOffGoesOntoTheMeldAndItsCopyEvenAsTheLastCard) {
    GinTable table{GAME_ID_GIN};
    MeldModel& run = table.lay("5H 6H 7H");
    table.area->orignalGinMelds = copyMelds(table.area->melds);
    table.table->lastGinTurn = true;
    table.hold("4H");

    // 9H would leave a gap after 7H; 4H fits in front and is accepted although it is the only card
    // held.
    EXPECT_EQ(table.add("9H", run), ERROR_ADD_INVALID_ADD);
    EXPECT_EQ(table.add("4H", run), VALIDATION_SUCSSES);
    EXPECT_EQ(notation(run.cards), "4H 5H 6H 7H");
    EXPECT_EQ(notation(table.area->orignalGinMelds[0]->cards), "4H 5H 6H 7H");

    // As after a rejoin.
    table.area->orignalGinMelds.clear();
    EXPECT_EQ(table.add("8H", run), VALIDATION_SUCSSES);
}

TEST(Gin, AfterGinOnlyTheUsersOwnMeldsTakeCards) {
    GinTable table{GAME_ID_GIN};
    table.rules->isGinWin = true;
    // The laid run belongs to the other seat and the staged one to the user; both cards would fit,
    // so ownership decides.
    EXPECT_EQ(table.add("8H", table.lay("5H 6H 7H")), ERROR_ADD_INVALID_GIN_ADD);
    EXPECT_EQ(table.add("8S", table.stage("5S 6S 7S")), VALIDATION_SUCSSES);
}

} // namespace
} // namespace kestrova
