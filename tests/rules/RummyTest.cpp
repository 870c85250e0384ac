/*
 * Sets out the plain rummy rules for new melds and adds, then checks the rules shared by every
 * valid game: one card per discard, minimum sizes, and what happens when a play would empty the
 * hand. A table starts with twenty cards, so tests about the last card call hold first. The shared
 * tests loop over games and build a new table for each.
 */
#include "rules/RulesTable.h"

namespace kestrova {
namespace {

TEST(Rummy, OrdersAndJudgesNewMelds) {
    // Sets are sorted by suit and runs by rank. An ace goes low before 2H 3H and high after QH KH,
    // and with all thirteen hearts it ends up high; a second ace is refused. A single joker can
    // only extend a run, and it goes in front: 5H 6H $J becomes $J 5H 6H.
    expectMelds(
        GAME_ID_RUMMY,
        {
            {.picked = "7H 7S 7D", .laid = "7D 7H 7S", .type = MELD_TYPE_SET},
            {.picked = "5H 3H 4H", .laid = "3H 4H 5H"},
            {.picked = "QH AH KH", .laid = "QH KH AH"},
            {.picked = "2H AH 3H", .laid = "AH 2H 3H"},
            {.picked = "5H 6H $J", .laid = "$J 5H 6H"},
            {.picked = "$J $J $J"},
            {.picked = "AH 2H 3H 4H 5H 6H 7H 8H 9H 0H JH QH KH", .laid = "2H 3H 4H 5H 6H 7H 8H 9H 0H JH QH KH AH"},
            {.picked = "AH 2H 3H 4H 5H 6H 7H 8H 9H 0H JH QH KH AH", .result = ERROR_MELD_INVALID_MELD},
            {.picked = "KH AH 2H", .result = ERROR_MELD_INVALID_MELD}, // a run never wraps
            {.picked = "5H $J 7H", .result = ERROR_MELD_INVALID_MELD}, // here a joker fills no gap
            {.picked = "$J 7H 7S", .result = ERROR_MELD_INVALID_MELD},
            {.picked = "7H 7H 7S", .result = ERROR_MELD_INVALID_MELD},
            {.picked = "2C 3H 4H", .result = ERROR_MELD_INVALID_MELD},
            {.picked = "7H 7S", .result = ERROR_MELD_MIN_CARDS},
        });
}

TEST(Rummy, AddsAtTheEndThatFits) {
    RulesTable table{GAME_ID_RUMMY};
    // The ace keeps the place it has: KH cannot go below the low ace of AH 2H 3H, nor 2H above the
    // high ace of QH KH AH. A set with all four suits is full, even for a joker.
    expectAdds(table, {
                          {.card = "8H", .onto = "5H 6H 7H", .gives = "5H 6H 7H 8H", .pos = "H"},
                          {.card = "4H", .onto = "5H 6H 7H", .gives = "4H 5H 6H 7H", .pos = "L"},
                          {.card = "AH", .onto = "2H 3H 4H", .gives = "AH 2H 3H 4H", .pos = "L"},
                          {.card = "7C", .onto = "7H 7S 7D", .gives = "7H 7S 7D 7C", .pos = "H", .type = MELD_TYPE_SET},
                          {.card = "$J", .onto = "7H 7S 7D 7C", .type = MELD_TYPE_SET, .result = ERROR_ADD_INVALID_ADD},
                          {.card = "9H", .onto = "5H 6H 7H", .result = ERROR_ADD_INVALID_ADD},
                          {.card = "KH", .onto = "AH 2H 3H", .result = ERROR_ADD_INVALID_ADD},
                          {.card = "2H", .onto = "QH KH AH", .result = ERROR_ADD_INVALID_ADD},
                          {.card = "", .onto = "5H 6H 7H", .result = ERROR_ADD_NO_CARDS_SELECTED},
                          {.card = "8H 9H", .onto = "5H 6H 7H", .result = ERROR_ADD_MANY_CARDS_SELECTED},
                      });
}

TEST(Rummy, KeepsACardForTheDiscard) {
    RulesTable table{GAME_ID_RUMMY};
    table.hold("7H 7S");
    // Two cards are also too few for a meld, but the check for an emptied hand comes first and
    // decides the error.
    EXPECT_EQ(table.meld("7H 7S"), ERROR_NO_CARD_TO_DISCARD);
    table.hold("8H");
    EXPECT_EQ(table.add("8H", table.lay("5H 6H 7H")), ERROR_NO_CARD_TO_DISCARD);
    EXPECT_EQ(table.discard("8H"), VALIDATION_SUCSSES);
}

TEST(Rules, EveryGameDiscardsExactlyOneCard) {
    for (const int game : VALID_GAME_IDS) {
        SCOPED_TRACE(game);
        RulesTable table{game};
        EXPECT_EQ(table.discard(""), ERROR_DISCARD_NO_CARDS_SELECTED);
        EXPECT_EQ(table.discard("5H 6H"), ERROR_DISCARD_MANY_CARDS_SELECTED);
        // In the games with an opening score this passes too, because nothing has been played this
        // turn.
        EXPECT_EQ(table.discard("5H"), VALIDATION_SUCSSES);
        EXPECT_EQ(table.discard("$J"), game == GAME_ID_CANASTA ? VALIDATION_SUCSSES : VALIDATION_SUCSSES_DISCARD_JOKER);
    }
    // This game gets no rules at all, so its table may only be tested for null; the loops above
    // call rules unchecked and could not include it.
    EXPECT_EQ(RulesTable{GAME_ID_RUMMY500}.rules, nullptr);
}

TEST(Rules, EveryGameJudgesTheSizeOfAMeldAndAnAdd) {
    // Canasta lets the last card go out, if two canastas are down; the others keep it for the discard.
    const struct {
        int game;
        ValidationResult lastCards;
    } games[] = {
        {GAME_ID_GIN, ERROR_NO_CARD_TO_DISCARD},
        {GAME_ID_OKLAHOMA, ERROR_NO_CARD_TO_DISCARD},
        {GAME_ID_RUMMY, ERROR_NO_CARD_TO_DISCARD},
        {GAME_ID_RUMMY51, ERROR_NO_CARD_TO_DISCARD},
        {GAME_ID_RUMMY40, ERROR_NO_CARD_TO_DISCARD},
        {GAME_ID_BURRACO, ERROR_NO_CARD_TO_DISCARD},
        {GAME_ID_CANASTA, ERROR_CANASTA_MELDS_COUNT_VIOLATION},
    };
    for (const auto& row : games) {
        SCOPED_TRACE(row.game);
        RulesTable table{row.game};
        MeldModel& meld = table.lay("7H 7S 7D", MELD_TYPE_SET);
        // The hand still has its twenty cards here, so size alone is judged.
        EXPECT_EQ(table.meld("7C 7C"), ERROR_MELD_MIN_CARDS);
        EXPECT_EQ(table.add("", meld), ERROR_ADD_NO_CARDS_SELECTED);
        EXPECT_EQ(table.add("7C 7C", meld), ERROR_ADD_MANY_CARDS_SELECTED);
        EXPECT_EQ(table.rules->validatePickup(cards("5H 7C")), VALIDATION_SUCSSES);

        table.hold("7C 7C 7C");
        // The selection is now the whole hand, and that is what gets reported, even in games where
        // three equal cards make no set.
        EXPECT_EQ(table.meld("7C 7C 7C"), row.lastCards);
        table.hold("7C");
        EXPECT_EQ(table.add("7C", meld), row.lastCards);
        // The refused adds must leave the laid meld as it was.
        EXPECT_EQ(notation(meld.cards), "7H 7S 7D");
    }
}

} // namespace
} // namespace kestrova
