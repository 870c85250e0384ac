/*
 * Checks the Burraco rules for melding, adding and discarding on a small table with a hand, melds
 * and a side stock. Cards are written as rank and suit, with 0 for ten and $J for a joker, and a
 * two can serve as a wild card or as itself. Tables of rows cover melds and adds, and the
 * remaining tests set up the hand and the side stock to reach the rules on going out.
 */
#include "gameEngine/BurracoGameLogic.h"
#include "rules/RulesTable.h"

namespace kestrova {
namespace {

using Table = RulesTable<BurracoGameLogic>;

TEST(Burraco, AMeldHoldsOneWildCard) {
    // The laid order shows which place the wild card fills. In "5H 7H $J" the joker becomes the
    // six, and beside "QH KH AH" it goes below the queen, as nothing follows a high ace. A two of
    // the run's suit can be natural, so "2C 2H AH" is one wild card and becomes "AH 2H 2C". "2C 3H
    // $J" fails because a club two cannot be natural among hearts, which makes two wild cards. "5H
    // 8H $J" fails because one card cannot fill two gaps.
    expectMelds(GAME_ID_BURRACO,
                {
                    {.picked = "5H 2C 5H", .type = MELD_TYPE_SET},
                    {.picked = "5H 5H 5S 5S 5D 5D 5C 5C", .type = MELD_TYPE_SET},
                    {.picked = "3H AH 2H", .laid = "AH 2H 3H"},
                    {.picked = "AH QH KH", .laid = "QH KH AH"},
                    {.picked = "$J 5H 6H", .laid = "5H 6H $J"},
                    {.picked = "5H 7H $J", .laid = "5H $J 7H"},
                    {.picked = "QH AH $J", .laid = "QH $J AH"},
                    {.picked = "QH KH AH $J", .laid = "$J QH KH AH"},
                    {.picked = "AH 3H $J", .laid = "AH $J 3H"},
                    {.picked = "AH 2H $J"},
                    {.picked = "3H AH 2S", .laid = "AH 2S 3H"},
                    {.picked = "QH AH 2C", .laid = "QH 2C AH"},
                    {.picked = "2H 3H 5H 2C", .laid = "2H 3H 2C 5H"},
                    {.picked = "2S 3H 5H 2H", .laid = "2H 3H 2S 5H"},
                    {.picked = "2C 2H AH", .laid = "AH 2H 2C"},
                    {.picked = "4H 5H 6H 2H", .laid = "2H 4H 5H 6H"},
                    {.picked = "AH 3H 4H 5H 6H 7H 8H 9H 0H JH QH 2C", .laid = "AH 2C 3H 4H 5H 6H 7H 8H 9H 0H JH QH"},
                    {.picked = "5H 5H 5S 5S 5D 5D 5C 5C $J", .result = ERROR_MELD_INVALID_MELD},
                    {.picked = "5H 5S 2C $J", .result = ERROR_MELD_INVALID_MELD},
                    {.picked = "$J $J 5H", .result = ERROR_MELD_INVALID_MELD},
                    {.picked = "5H 8H $J", .result = ERROR_MELD_INVALID_MELD},
                    {.picked = "5H 7H 9H $J", .result = ERROR_MELD_INVALID_MELD},
                    {.picked = "2C 3H $J", .result = ERROR_MELD_INVALID_MELD},
                    {.picked = "2C 2S 3H", .result = ERROR_MELD_INVALID_MELD},
                });
}

TEST(Burraco, AnAddMovesTheWildCardOutOfItsWay) {
    constexpr auto SWITCH = VALIDATION_SWITCH_BURRACO_SUCSSES;
    Table table{GAME_ID_BURRACO};
    // A wild card at an end is free to move: 8H onto "$J 5H 6H" turns the joker into the seven.
    // The switch result is for a card whose place the wild card already holds. Thus 4H onto "3H $J
    // 5H" takes the middle and sends the joker to the low end.
    expectAdds(table, {
                          {.card = "8H", .onto = "5H 6H 7H", .gives = "5H 6H 7H 8H", .pos = "H"},
                          {.card = "4H", .onto = "5H 6H 7H", .gives = "4H 5H 6H 7H", .pos = "L"},
                          {.card = "2C", .onto = "5H 6H 7H", .gives = "2C 5H 6H 7H", .pos = "L"},
                          {.card = "$J", .onto = "AH 2H 3H", .gives = "AH 2H 3H $J", .pos = "H"},
                          {.card = "2H", .onto = "3H $J 5H", .gives = "2H 3H $J 5H", .pos = "L"},
                          {.card = "8H", .onto = "$J 5H 6H", .gives = "5H 6H $J 8H", .pos = "H"},
                          {.card = "3H", .onto = "5H 6H $J", .gives = "3H $J 5H 6H", .pos = "L"},
                          {.card = "5C", .onto = "5H 5S 5D", .gives = "5H 5S 5D 5C", .pos = "H", .type = MELD_TYPE_SET},
                          {.card = "$J", .onto = "5H 5S 2D", .type = MELD_TYPE_SET, .result = ERROR_ADD_INVALID_ADD},
                          {.card = "9H", .onto = "5H 6H 7H", .result = ERROR_ADD_INVALID_ADD},
                          {.card = "8S", .onto = "5H 6H 7H", .result = ERROR_ADD_INVALID_ADD},
                          {.card = "$J", .onto = "$J 5H 6H", .result = ERROR_ADD_INVALID_ADD},
                          {.card = "2H", .onto = "2C 5H 6H", .result = ERROR_ADD_INVALID_ADD},
                          {.card = "2H", .onto = "4H 5H $J", .result = ERROR_ADD_INVALID_ADD},
                          {.card = "4H", .onto = "$J 5H 6H", .gives = "4H 5H 6H $J", .result = SWITCH},
                          {.card = "4H", .onto = "3H $J 5H", .gives = "$J 3H 4H 5H", .result = SWITCH},
                          {.card = "KH", .onto = "QH 2S AH", .gives = "2S QH KH AH", .result = SWITCH},
                      });
    // The record is shared by all rows, so this reads the switch made by the last one. Keep the KH
    // row at the end.
    EXPECT_EQ(table.record.switchedCard, "2S");
}

TEST(Burraco, AWildCardAddedInThisTurnIsNotSwitched) {
    Table table{GAME_ID_BURRACO};
    MeldModel& run = table.lay("5H 6H 7H");
    // The two of clubs goes to the low end and stands for the four. Adding 4H would switch an
    // older wild card, as the rows above show, but one placed in this turn has to stay.
    table.add("2C", run);
    EXPECT_EQ(table.add("4H", run), ERROR_ADD_INVALID_ADD);
}

TEST(Burraco, OnlyASideStockLetsTheUserPlayTheLastCard) {
    Table table{GAME_ID_BURRACO};
    MeldModel& run = table.lay("5H 6H 7H");
    // The hand holds just this card, and playing it is allowed because a side stock is still there
    // to be taken.
    table.hold("8H");
    table.mid->setBurracoSideStock(1);
    EXPECT_EQ(table.add("8H", run), VALIDATION_SUCSSES);

    table.user->sideStockTaken = true;
    EXPECT_EQ(table.add("9H", run), ERROR_NO_CARD_TO_DISCARD);
    // The add was refused for want of a card to discard. Placing the card directly does not apply
    // that rule, and the resulting run shows that the refused add had left 9H out.
    EXPECT_EQ(table.rules->placeCard(run, CardModel{"9H"}, table.record), VALIDATION_SUCSSES);
    EXPECT_EQ(notation(run.cards), "5H 6H 7H 8H 9H");
}

TEST(Burraco, GoingOutTakesABurracoAndANaturalCard) {
    Table table{GAME_ID_BURRACO};
    // With one card in hand every discard below would empty it. While a side stock remains, even a
    // wild card may go, though under a result code of its own.
    table.holdAny(1);
    table.mid->setBurracoSideStock(1);
    EXPECT_EQ(table.discard("2C"), VALIDATION_SUCSSES_DISCARD_WILDCARD);
    EXPECT_EQ(table.discard("9C"), VALIDATION_SUCSSES);

    table.mid->setBurracoSideStock(0);
    EXPECT_EQ(table.discard("2C"), ERROR_DISCARD_LAST_CARD_JOKER);
    EXPECT_EQ(table.discard("$J"), ERROR_DISCARD_LAST_CARD_JOKER);
    // This run of seven lies at another seat and must not help the user. The user's own run has
    // six cards, so going out is refused until 9H makes it seven.
    table.lay("3S 4S 5S 6S 7S 8S 9S");
    MeldModel& own = table.lay("3H 4H 5H 6H 7H 8H", MELD_TYPE_RUN, Table::USER_SEAT);
    EXPECT_EQ(table.discard("9C"), ERROR_DISCARD_WIN_NO_BURRACO);
    own.addCard("9H", DIR_ADD_RIGHT, false);
    EXPECT_EQ(table.discard("9C"), VALIDATION_SUCSSES);
}

TEST(Burraco, APileOfOneCardIsNotPutStraightBack) {
    Table table{GAME_ID_BURRACO};
    // The pile is written as cards run together, two characters each. "9C" is a pile of one, which
    // may not be returned as it was, while "5H9C" held two cards and so allows the 9C.
    table.user->setPickedUpCard("9C");
    EXPECT_EQ(table.discard("9C"), ERROR_DISCARD_ONE_CARD_PICKUP);
    table.user->setPickedUpCard("5H9C");
    EXPECT_EQ(table.discard("9C"), VALIDATION_SUCSSES);
}

} // namespace
} // namespace kestrova
