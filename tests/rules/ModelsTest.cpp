/*
 * Changes the card, hand, meld, pile, seat and table models directly and checks both their
 * contents and the events they raise. A test first sets up its table, then calls watch, acts, and
 * compares changes() with the expected log, so that the setup leaves no entries. The order of the
 * log matters as much as its content, since ElementsAre compares position by position.
 */
#include "rules/RulesTable.h"

#include <cmath>

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes the changes of models down as "type value".
class Models : public testing::Test {
protected:
    // The returned handles are kept for the life of the fixture, so a test can watch several
    // models one after another.
    void watch(EventDispatcher& model, std::initializer_list<const char*> types) {
        for (const char* type : types)
            _subscriptions.push_back(model.addEventListener(type, {this, &Models::note}));
    }

    // Hands over the log and leaves it empty, so a second call reports only what happened since
    // the first.
    std::vector<std::string> changes() { return std::exchange(_changes, {}); }

    RulesTable<> game{GAME_ID_RUMMY};

private:
    void note(const ChangeEvent& event) {
        // The pointer form of any_cast gives null unless the type matches exactly, so a value of
        // another type, or no value, leaves just the event's name on the line.
        std::string line = event.type;
        if (const auto* card = std::any_cast<Ref<CardModel>>(&event.newValue))
            line += " " + (*card)->cardStr;
        else if (const auto* meld = std::any_cast<Ref<MeldModel>>(&event.newValue))
            line += " " + std::to_string((*meld)->meldID);
        else if (const auto* text = std::any_cast<std::string>(&event.newValue))
            line += " " + *text;
        else if (const auto* number = std::any_cast<int>(&event.newValue))
            line += " " + std::to_string(*number);
        _changes.push_back(line);
    }

    // Members are destroyed in reverse order, so the handles go before this log and before the
    // game's models.
    std::vector<std::string> _changes;
    std::vector<Handle> _subscriptions;
};

TEST(Cards, TheDisplayTheRulesAndThePointsValueACardApart) {
    // An ace ranks 14 or 1 but scores 11 or 1, and a king ranks 13 but scores 10. The joker is
    // shown as 25 yet counts 0 in the rules, so the three scales cannot stand in for one another.
    const struct {
        const char* code;
        int shownHigh, shownLow, rankHigh, rankLow, pointsHigh, pointsLow;
    } values[] = {
        {"$J", 25, 25, 0, 0, 0, 0},     {"BG", -1, -1, 0, 0, 0, 0},     {"AS", 14, 1, 14, 1, 11, 1},
        {"KH", 13, 13, 13, 13, 10, 10}, {"0H", 10, 10, 10, 10, 10, 10}, {"7C", 7, 7, 7, 7, 7, 7},
    };
    for (const auto& row : values) {
        SCOPED_TRACE(row.code);
        const CardModel card{row.code};
        EXPECT_EQ(card.getCardValue(true), row.shownHigh);
        EXPECT_EQ(card.getCardValue(false), row.shownLow);
        EXPECT_EQ(GameLogic::getCardValue(card, true), row.rankHigh);
        EXPECT_EQ(GameLogic::getCardValue(card, false), row.rankLow);
        EXPECT_EQ(GameLogic::getCardScore(card, true), row.pointsHigh);
        EXPECT_EQ(GameLogic::getCardScore(card, false), row.pointsLow);
    }
    // Ten is written "0" to keep every rank one character long; 0 and 15 lie outside the ranks and
    // come back as plain numbers.
    for (const auto& [value, rank] :
         {std::pair{1, "A"}, {14, "A"}, {10, "0"}, {11, "J"}, {13, "K"}, {0, "0"}, {15, "15"}})
        EXPECT_EQ(GameLogic::getCardRankByValue(value), rank) << value;

    CardModel queen{"QH"};
    // cardStr keeps the code the card was built with, while toString reads the current rank.
    queen.rank = 'K';
    EXPECT_EQ(queen.cardStr, "QH");
    EXPECT_EQ(queen.toString(), "KH");
}

TEST_F(Models, AHandLosesTheFirstOfEqualCardsAndClearsFromTheBack) {
    HandModel& hand = *game.user->hand;
    game.hold("7H 2C 7H KD");
    watch(hand, {REMOVE_CARD_FROM_HAND});
    // A card that is not held raises nothing. Taking the first 7H leaves 2C 7H KD, which clearHand
    // then empties as KD, 7H, 2C.
    hand.removeCard("9S");
    hand.removeCard("7H");
    EXPECT_EQ(notation(hand.cards), "2C 7H KD");
    hand.clearHand();
    EXPECT_THAT(changes(), ElementsAre("removeCardFromHand 7H", "removeCardFromHand KD", "removeCardFromHand 7H",
                                       "removeCardFromHand 2C"));
}

TEST_F(Models, AMeldChangesAtTheNamedEnd) {
    MeldModel& meld = game.lay("$J 5H $J");
    watch(meld, {ADD_CARD_TO_MELD, REMOVE_CARD_FROM_MELD});
    // The right joker goes, leaving $J 5H; 9S is absent and changes nothing; 3H goes in front,
    // giving 3H $J 5H. Index 1 is then the joker, so 4H replaces it, while index 3 is past the end
    // and is ignored.
    meld.removeCard("$J", DIR_ADD_RIGHT);
    meld.removeCard("9S", DIR_ADD_LEFT);
    meld.addCard("3H", "n", false);
    meld.switchCard("4H", 1, false);
    meld.switchCard("4H", 3, false);
    EXPECT_EQ(notation(meld.cards), "3H 4H 5H");
    EXPECT_THAT(changes(),
                ElementsAre("removeCardFromMeld $J", "addCardToMeld 3H", "addCardToMeld 4H", "removeCardFromMeld $J"));
}

TEST_F(Models, NeighbouringStagedMeldsAllGo) {
    game.lay("2H 3H 4H");
    game.stage("2S 3S 4S");
    game.stage("2D 3D 4D");
    game.lay("2C 3C 4C");
    watch(*game.area, {REMOVE_MELD});
    // The staged melds sit side by side between two laid ones: a loop that stepped on after
    // erasing the first would skip the second.
    game.area->clearTempMelds();
    EXPECT_THAT(changes(), ElementsAre("removeMeld 100", "removeMeld 101"));
    EXPECT_EQ(game.area->melds.size(), 2U);
}

TEST_F(Models, OnlyCanastaKeepsTheWholePile) {
    for (const int gameId : VALID_GAME_IDS) {
        game.table->gameId = gameId;
        // The pile is shared by all rounds of the loop and has to start empty for each game.
        game.mid->clearDiscardPile();
        for (const char* code : {"2H", "3H", "4H", "5H", "6H"})
            game.mid->addCardToDiscard(code);
        EXPECT_EQ(notation(game.mid->discardPileArray), gameId == GAME_ID_CANASTA ? "2H 3H 4H 5H 6H" : "4H 5H 6H");
    }
}

TEST_F(Models, ThePileGivesNoMoreThanItHolds) {
    game.mid->addCardToDiscard("5H");
    watch(*game.mid, {REMOVE_CARD_FROM_DISCARD});
    // Three codes are named but the pile holds one card, so one event follows. The count decides,
    // not the codes: 5H goes though it was not named.
    game.mid->removeCardFromDiscard("2S3S4S");
    EXPECT_THAT(changes(), ElementsAre("removeCardFromDiscard 5H"));
}

TEST_F(Models, SomeChangesAreRaisedOnlyWhenTheyChangeSomething) {
    SeatModel& seat = *game.table->seats().front();
    watch(seat, {ADD_PLAYER_TO_SEAT, REMOVE_PLAYER_FROM_SEAT});
    watch(*game.table, {TABLE_STATE_UPDATE, CURRENT_PLAYER_CHANGE, DECK_SETTINGS_UPDATE});
    watch(*game.user, {PLAYER_STATUS_CHANGED, PLAYER_NUM_CARDS_UPDATE});
    watch(*game.mid, {KNOCK_THRESHOLD});
    const auto setAll = [&] {
        seat.setPlayer(game.user);
        game.table->setTableState(STATE_RUNNING);
        game.table->setUserCradsTypeSelection(TILES_DECK);
        game.user->setStatus(PLAYER_STATUS_IN);
        // NaN is unequal even to itself, so a plain comparison of old and new would report a
        // change on every call.
        game.mid->setKnockThreshold(std::nan(""));
        game.table->setCurrentPlayerSeatId(0);
        game.table->setCurrentPlayerSeatId(3);
        game.user->setNumberOfCards(7);
    };
    setAll();
    EXPECT_THAT(changes(), ElementsAre("addPlayerToSeat", "tableStateUpdate R", "deckSettingsUpdate 3",
                                       "playerStatusChanged I", "currentPlayerChange 3", "playerNumCardsUpdate 7"));
    // The repeat shows which setters compare first. Seat 0 raises nothing but is still stored, so
    // going back to seat 3 counts as a change; the number of cards is announced even when it is
    // the same.
    setAll();
    EXPECT_THAT(changes(), ElementsAre("currentPlayerChange 3", "playerNumCardsUpdate 7"));
}

TEST_F(Models, ABlockSilencesTheTableButNotMeldsOrTheAccount) {
    watch(*game.user->hand, {ADD_CARD_TO_HAND});
    watch(*game.user, {PLAYER_POINTS_CHANGED, UPDATE_PLAYER_RANK});
    watch(*game.mid, {ADD_CARD_TO_DISCARD, STOKE_SIZE_UPDATE, KNOCK_CARD_REMOVE, SIDE_STOCK_SIZE_UPDATE});
    watch(*game.area, {ADD_MELD});
    {
        const EventBlock block;
        { const EventBlock inner; }
        // The inner block has already ended here, and the silence must last until the outer one
        // ends too.
        game.user->hand->addCard("5H");
        game.user->setPoints(4);
        game.mid->addCardToDiscard("5H");
        game.mid->setStockSize(30);
        game.mid->setKnockCard(nullptr);
        EXPECT_THAT(changes(), IsEmpty());
        game.user->setRank(2);
        game.mid->setBurracoSideStock(2);
        game.lay("2H 3H 4H");
    }
    // Events held back by the block are dropped, not replayed: only the new stock size is added to
    // the log, though the points set meanwhile were stored.
    game.mid->setStockSize(29);
    EXPECT_THAT(changes(),
                ElementsAre("updatePlayerRank 2", "sideStockSizeUpdate 2", "addMeld 1", "stokeSizeUpdate 29"));
    EXPECT_EQ(game.user->points(), 4);
}

} // namespace
} // namespace kestrova
