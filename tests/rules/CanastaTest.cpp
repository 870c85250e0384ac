/*
 * Checks the Canasta rules for melds, adds, discards and pile pickups. Each judgement depends on
 * state kept between calls: the score melded this turn, whether the opening requirement has been
 * met, and whether a picked-up card has been used. Tests therefore prepare the hand, the pile and
 * these flags before asking for a verdict, and then check the verdict together with the state it
 * leaves. A pile is written bottom first, so its last card is the top one.
 */
#include "gameEngine/CanastaGameLogic.h"
#include "rules/RulesTable.h"

namespace kestrova {
namespace {

struct Table : RulesTable<CanastaGameLogic> {
    Table() : RulesTable(GAME_ID_CANASTA) {}

    // Lays a set at the user's seat, so that it counts among the user's own melds.
    MeldModel& own(const char* laid) { return lay(laid, MELD_TYPE_SET, USER_SEAT); }
    // Two sets of seven cards each. The second has five natural cards and two wild ones, so a
    // mixed canasta counts as well.
    void ownTwoCanastas() {
        own("4H 4H 4S 4S 4D 4D 4C");
        own("6H 6H 6S 6S 6D 2D $J");
    }
};

TEST(Canasta, JudgesNewMeldsAndCountsOnlyThoseItAccepts) {
    // Sets out the state before a meld and the score expected after it. A refused meld counts 0,
    // and so does an accepted one when the opening was already met.
    const struct {
        const char* picked;
        ValidationResult result;
        int counted = 0;
        int hand = 10;
        const char* pile = "";
        bool opened = false;
    } melds[] = {
        {.picked = "KH KS 2D", .result = VALIDATION_SUCSSES, .counted = 40},
        {.picked = "KH KS KD AH", .result = ERROR_MELD_INVALID_MELD},
        {.picked = "KH KS 2S 2D", .result = ERROR_WILDCARD_COUNT_VIOLATION},
        {.picked = "KH KS KD KC KC 2S 2D $J $J", .result = ERROR_MAX_WILDCARD_COUNT_VIOLATION},
        {.picked = "3S 3C 3S", .result = ERROR_BLACK_THREE_LAST_MELD, .hand = 5},
        {.picked = "3S 3C 3S", .result = VALIDATION_SUCSSES, .counted = 15, .hand = 4},
        {.picked = "3S 3C 2D", .result = ERROR_MELD_BLACK_THREE_WITH_JOKERS, .hand = 4},
        {.picked = "AH AS AD", .result = ERROR_CANASTA_MELDS_COUNT_VIOLATION, .hand = 3},
        {.picked = "KH KS KD", .result = ERROR_PICKED_UP_CARD_NOT_USED, .pile = "5H9C7D"},
        {.picked = "7H 7S 7D", .result = VALIDATION_SUCSSES, .counted = 15, .pile = "5H9C7D"},
        {.picked = "7D 7S 2H", .result = ERROR_INITIAL_MELDING_VIOLATION, .pile = "5H9C7D"},
        {.picked = "7H 7S 7D $J", .result = SEND_CANASTA_VALIDATE_PICKUP, .counted = 65, .pile = "5H9C7D"},
        {.picked = "7D 7S 2H", .result = SEND_CANASTA_VALIDATE_PICKUP, .pile = "5H9C7D", .opened = true},
        {.picked = "7D 7S 2H", .result = ERROR_FROZEN_PILE_VIOLATION, .pile = "5H2C7D", .opened = true},
        {.picked = "7D 7S 2H", .result = ERROR_FROZEN_PILE_VIOLATION, .pile = "3D7D", .opened = true},
    };
    // The scores follow from card values: two kings and a two give 10 + 10 + 20 = 40, and three
    // sevens with a joker give 15 + 50 = 65. Three black threes are refused from a hand of five
    // but accepted from four, where a single card remains to discard. A two or a red three
    // anywhere in the pile freezes it, so one matching seven with a wild card no longer suffices.
    for (const auto& row : melds) {
        SCOPED_TRACE(std::string{row.picked} + " after " + row.pile);
        // A new table for each row, because the melded score would otherwise carry over.
        Table table;
        table.holdAny(row.hand);
        table.user->setPickedUpCard(row.pile);
        table.rules->validateMinInitialMeldScore = row.opened;

        EXPECT_EQ(table.meld(row.picked), row.result);
        EXPECT_EQ(table.rules->currentMeldsScore, row.counted);
        // Reaching 50 marks the opening as met, so of the rows not yet opened only the one worth
        // 65 does it.
        EXPECT_EQ(table.rules->validateMinInitialMeldScore, row.opened || row.counted >= 50);
        EXPECT_EQ(table.rules->pickedUpCardUsed, *row.pile && CanastaGameLogic::isAccepted(row.result));
    }
}

TEST(Canasta, TheOpeningRisesWithThePoints) {
    Table table;
    // The pairs sit on both sides of each limit: 1499 points still open with 50, while 1500
    // already need 90.
    for (const auto& [points, score] : {std::pair{-1, 15}, {0, 50}, {1499, 50}, {1500, 90}, {2999, 90}, {3000, 120}}) {
        table.user->setPoints(points);
        EXPECT_EQ(table.rules->calculateInitialMeldingScore(), score) << points;
    }
    // Without an active player there are no points to go by, and the result is 0.
    table.table->activePlayer = nullptr;
    EXPECT_EQ(table.rules->calculateInitialMeldingScore(), 0);
}

TEST(Canasta, BeforeOpeningAnAddCountsOnlyItself) {
    Table table;
    // The kings count 30. The first added king brings 10, making 40, which is short of 50, and the
    // second reaches it. Counting the whole enlarged meld for each add would have allowed the
    // discard too early.
    table.meld("KH KS KD");
    MeldModel& kings = table.stage("KH KS KD", MELD_TYPE_SET);
    EXPECT_EQ(table.add("KC", kings), CANASTA_SAME_RANK_MELD);
    EXPECT_EQ(table.discard("9C"), INITIAL_MELDING_VIOLATION);
    table.add("KC", kings);
    EXPECT_EQ(table.discard("9C"), VALIDATION_SUCSSES);
}

TEST(Canasta, APickupIsConfirmedOnceAndBeforeTheDiscard) {
    Table table;
    // The opening is marked as met so that only the pickup rules can refuse a move here.
    table.rules->validateMinInitialMeldScore = true;
    MeldModel& sevens = table.own("7H 7S 7C");
    table.user->setPickedUpCard("2C7D");
    EXPECT_EQ(table.add("7D", sevens), ERROR_FROZEN_PILE_VIOLATION);

    table.user->setPickedUpCard("5H7D");
    EXPECT_EQ(table.discard("9C"), ERROR_DISCARD_PICKUP_NOT_USED);
    // The first use of the picked-up seven confirms the pickup and reports the matching rank in
    // one result. The next meld of sevens reports the rank alone, because the pickup must not be
    // confirmed twice.
    EXPECT_EQ(table.add("7D", sevens), SEND_VALIDATE_PICKUP_AND_SAME_RANK);
    EXPECT_EQ(table.meld("7C 7S 2D"), CANASTA_SAME_RANK_MELD);
    EXPECT_EQ(table.discard("9C"), VALIDATION_SUCSSES);
}

TEST(Canasta, AnAddIsNotTakenForGoingOutWhenTheMeldIsAsLongAsTheHand) {
    Table table;
    // Four cards are held and the enlarged meld also has four, yet only one of them comes from the
    // hand. Comparing the meld's length with the hand would wrongly see the player going out.
    table.holdAny(4);
    expectAdds(table, {
                          {.card = "KC", .onto = "KH KS KD", .gives = "KH KS KD KC", .pos = "H", .type = MELD_TYPE_SET},
                          {.card = "QC", .onto = "KH KS KD", .type = MELD_TYPE_SET, .result = ERROR_MELD_INVALID_MELD},
                      });
}

TEST(Canasta, AnAddIsJudgedAsTheMeldItMakes) {
    const struct {
        const char* card;
        const char* onto;
        ValidationResult result;
        int hand = 10;
        const char* pile = "";
    } adds[] = {
        {.card = "7D", .onto = "7H 7S 7C", .result = SEND_CANASTA_VALIDATE_PICKUP, .pile = "5H9C7D"},
        {.card = "KC", .onto = "KH KS KD", .result = ERROR_PICKED_UP_CARD_NOT_USED, .pile = "5H9C7D"},
        {.card = "2C", .onto = "7H 7S 2D", .result = ERROR_WILDCARD_COUNT_VIOLATION},
        {.card = "2C", .onto = "KH KS KD KC KC 2D 2S $J", .result = ERROR_MAX_WILDCARD_COUNT_VIOLATION},
        {.card = "3S", .onto = "3C 3S 3C", .result = ERROR_BLACK_THREE_LAST_MELD},
        {.card = "2D", .onto = "3C 3S 3C", .result = ERROR_MELD_BLACK_THREE_WITH_JOKERS, .hand = 2},
    };
    // The verdict is for the meld as enlarged: 2C onto "7H 7S 2D" would give two wild cards
    // against two natural ones. The last check makes sure that a refused card has not been left in
    // the meld.
    for (const auto& row : adds) {
        SCOPED_TRACE(std::string{row.card} + " onto " + row.onto);
        Table table;
        table.holdAny(row.hand);
        table.user->setPickedUpCard(row.pile);
        table.rules->validateMinInitialMeldScore = true;
        MeldModel& meld = table.lay(row.onto, MELD_TYPE_SET);
        EXPECT_EQ(table.add(row.card, meld), row.result);
        EXPECT_EQ(table.rules->validatePickupSent, row.result == SEND_CANASTA_VALIDATE_PICKUP);
        const bool accepted = CanastaGameLogic::isAccepted(row.result);
        EXPECT_EQ(notation(meld.cards), accepted ? std::string{row.onto} + " " + row.card : row.onto);
    }

    // A new meld beside one of its rank confirms the pickup too.
    Table table;
    // The meld below is worth 5 + 5 + 20 = 30, too little for an opening, so the requirement is
    // marked as met beforehand.
    table.rules->validateMinInitialMeldScore = true;
    table.own("7H 7S 7C");
    table.user->setPickedUpCard("5H7D");
    EXPECT_EQ(table.meld("7D 7S 2D"), SEND_VALIDATE_PICKUP_AND_SAME_RANK);
}

TEST(Canasta, GoingOutTakesTwoCanastas) {
    Table table;
    // This reference is used again after two more melds have been laid, so laying melds must not
    // move the existing ones.
    MeldModel& kings = table.own("KH KS KD");
    // With one card left, adding it and discarding it both mean going out, so both need the two
    // canastas.
    table.holdAny(1);
    EXPECT_EQ(table.add("KC", kings), ERROR_CANASTA_MELDS_COUNT_VIOLATION);
    EXPECT_EQ(table.discard("KC"), ERROR_CANASTA_MELDS_COUNT_VIOLATION);
    table.ownTwoCanastas();
    EXPECT_EQ(table.discard("KC"), VALIDATION_SUCSSES);
    EXPECT_EQ(table.add("KC", kings), CANASTA_SAME_RANK_MELD);
}

TEST(Canasta, ThreesAndWildCardsBlockThePile) {
    Table table;
    // Only the top card blocks: a black or red three, a two or a joker. An empty pile is blocked
    // too.
    for (const char* pile : {"5H 3S", "5H 3D", "5H 2H", "5H $J", ""})
        EXPECT_EQ(table.rules->validatePickup(cards(pile)), ERROR_PICKUP_BLOCKED) << pile;
    table.holdAny(1);
    // A player with one card may not take a pile of one. Two cards are allowed, even with a black
    // three underneath.
    EXPECT_EQ(table.rules->validatePickup(cards("5H")), ERROR_LAST_CARD_PICKUP_BLOCK);
    EXPECT_EQ(table.rules->validatePickup(cards("3S 5H")), VALIDATION_SUCSSES);
}

} // namespace
} // namespace kestrova
