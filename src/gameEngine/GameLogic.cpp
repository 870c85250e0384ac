/*
 * Holds the checks and the card arithmetic on which the rules of each game build. A new meld
 * passes the size limits in `validateMeld` and then goes to the virtual `checkMeld`, which sorts
 * it and tries it as a set or a run. An add is tried in the meld itself, at the right end and then
 * at the left, and is undone where it does not fit. Sorting also records whether aces count high,
 * and `compareCards` and `gapBetween` depend on that record, so gaps are meaningful only after a
 * sort.
 */
#include "gameEngine/GameLogic.h"

#include "models/MeldAreaModel.h"
#include "models/TableModel.h"

#include <algorithm>

namespace kestrova {

using namespace Consts;

namespace {

constexpr int MAX_SET_CARDS = 4;
constexpr int HIGH_ACE_SCORE = 11;

} // namespace

GameLogic::GameLogic(RulesContext context, Aces aces)
    : _context(std::move(context)), _aceHigh(aces.high), _aceLow(aces.low) {}

GameLogic::Result GameLogic::validateDiscard(const Cards& selectedCards) {
    if (selectedCards.empty())
        return ERROR_DISCARD_NO_CARDS_SELECTED;
    if (selectedCards.size() > 1)
        return ERROR_DISCARD_MANY_CARDS_SELECTED;
    return selectedCards.front()->isJoker() ? VALIDATION_SUCSSES_DISCARD_JOKER : VALIDATION_SUCSSES;
}

GameLogic::Result GameLogic::validatePickup(const Cards& /*discardPileArray*/) const {
    return VALIDATION_SUCSSES;
}

GameLogic::Result GameLogic::validateMeld(MeldModel& meld) {
    // The hand still counts the cards of the meld, so equal sizes mean that nothing would be left.
    // This comes before the minimum size: melding both cards of a hand of two reports the missing
    // discard.
    if (meld.size() == handSize() && !checkIfLastCardCanBeUsed())
        return ERROR_NO_CARD_TO_DISCARD;
    if (meld.size() < MIN_MELD_CARDS)
        return ERROR_MELD_MIN_CARDS;
    if (meld.size() > MAX_MELD_CARDS)
        return ERROR_MELD_INVALID_MELD;
    return checkMeld(meld);
}

GameLogic::Result GameLogic::validateAdd(MeldModel& meld, const Cards& selectedCards, AddRecord& addObject) {
    // This form relies on `VALIDATION_SUCSSES` converting to false and every refusal to true.
    if (const Result refusal = checkAddSelection(selectedCards))
        return refusal;

    const std::string code = selectedCards.front()->cardStr;
    const auto isRun = [&] { return checkRunMeld(meld) == VALIDATION_SUCSSES; };
    const auto accept = [&](const char* end) {
        addObject = {.id = meld.meldID, .card = code, .pos = end};
        return VALIDATION_SUCSSES;
    };

    meld.addCard(code, DIR_ADD_RIGHT, false);
    // A run is tried as a set too: 7 of hearts with two jokers, stored as a run, can still take
    // the 7 of spades.
    if ((meld.isRun() && isRun()) || checkSetMeld(meld) == VALIDATION_SUCSSES)
        return accept(DIR_ADD_RIGHT);
    // The card must leave the right end before the left is tried, or the meld would hold it twice.
    // A set stops here, since order means nothing to it.
    meld.removeCard(code, DIR_ADD_RIGHT);
    if (meld.isSet())
        return ERROR_ADD_INVALID_ADD;

    // Adding 4 to 5-6-7 fails on the right and fits here. So does a joker added to J-Q-K where
    // aces are only low, because on the right it would stand for 14.
    meld.addCard(code, DIR_ADD_LEFT, false);
    if (isRun())
        return accept(DIR_ADD_LEFT);
    meld.removeCard(code, DIR_ADD_LEFT);
    return ERROR_ADD_INVALID_ADD;
}

GameLogic::Result GameLogic::checkAddSelection(const Cards& selectedCards) const {
    if (selectedCards.empty())
        return ERROR_ADD_NO_CARDS_SELECTED;
    if (selectedCards.size() > 1)
        return ERROR_ADD_MANY_CARDS_SELECTED;
    if (handSize() == 1 && !checkIfLastCardCanBeUsed())
        return ERROR_NO_CARD_TO_DISCARD;
    return VALIDATION_SUCSSES;
}

GameLogic::Result GameLogic::checkMeld(MeldModel& meld) {
    sortCards(meld.cards, true);
    const CardModel& first = *meld.cards[0];
    const CardModel& second = *meld.cards[1];
    // Sorting puts equal ranks side by side, so the two lowest cards tell a set from a run. Two
    // identical cards count as a run, which `checkRunMeld` then refuses because values must rise
    // by one.
    if (getCardValue(first, _aceHigh) == getCardValue(second, _aceHigh) && first.suit != second.suit) {
        meld.meldType = MELD_TYPE_SET;
        return checkSetMeld(meld);
    }

    meld.meldType = MELD_TYPE_RUN;
    if (_aceHigh && checkRunMeld(meld) == VALIDATION_SUCSSES)
        return VALIDATION_SUCSSES;
    if (!_aceLow)
        return ERROR_MELD_INVALID_MELD;
    // A-2-3 was sorted as 2-3-A for the high trial and failed; with the ace low it is in order.
    sortCards(meld.cards, false);
    return checkRunMeld(meld);
}

GameLogic::Result GameLogic::checkSetMeld(const MeldModel& meld) const {
    if (meld.size() > MAX_SET_CARDS)
        return ERROR_MELD_INVALID_MELD;
    char rank = 0;
    std::string suits;
    for (const auto& card : meld.cards) {
        if (card->isJoker())
            continue;
        if (suits.empty())
            rank = card->rank;
        if (card->rank != rank || suits.find(card->suit) != std::string::npos)
            return ERROR_MELD_INVALID_MELD;
        suits += card->suit;
    }
    return VALIDATION_SUCSSES;
}

GameLogic::Result GameLogic::checkRunMeld(MeldModel& meld) {
    const Cards& cards = meld.cards;
    const auto first = std::ranges::find_if_not(cards, &CardModel::isJoker);
    if (first == cards.end())
        return VALIDATION_SUCSSES;
    // A two never gives the run its suit, so jokers with a two alone are no run.
    const auto suited = std::ranges::find_if_not(cards, &CardModel::isWild);
    if (suited == cards.end())
        return ERROR_MELD_INVALID_MELD;

    // Each joker in front lowers the start by one: joker-5-6 starts at 4. An ace is read as high
    // here only if it is the last card, so two jokers and an ace start at 12, while joker-A-2
    // starts at 0 and is refused below.
    const int lowest = getCardValue(**first, first + 1 == cards.end()) - static_cast<int>(first - cards.begin());
    const int highest = lowest + meld.size() - 1;
    if (lowest < (_aceLow ? LOW_ACE : LOW_ACE + 1) || highest > (_aceHigh ? HIGH_ACE : KING))
        return ERROR_MELD_INVALID_MELD;

    int value = lowest;
    for (const auto& card : cards) {
        // A joker only uses up its value. An ace counts as 14 only at the place that needs 14.
        if (!card->isJoker() && (card->suit != (*suited)->suit || getCardValue(*card, value == HIGH_ACE) != value))
            return ERROR_MELD_INVALID_MELD;
        ++value;
    }
    return VALIDATION_SUCSSES;
}

int GameLogic::getCardScore(const CardModel& card, bool aceHigh) {
    return scoreOfValue(getCardValue(card, aceHigh));
}

// A high ace gives 11 and a low one 1; jack, queen and king are cut to 10.
int GameLogic::scoreOfValue(int value) {
    return value == HIGH_ACE ? HIGH_ACE_SCORE : std::min(value, TEN);
}

std::string GameLogic::getCardRankByValue(int value) {
    if (value < LOW_ACE || value > HIGH_ACE)
        return std::to_string(value);
    return {CardCode::RANKS_IN_ORDER[value - LOW_ACE]};
}

int GameLogic::compareCards(const CardModel& a, const CardModel& b) const {
    const auto key = [this](const CardModel& card) { return std::pair{getCardValue(card, _sortOnHighAce), card.suit}; };
    return key(a) > key(b) ? 1 : -1;
}

void GameLogic::sortCards(Cards& cards, bool aceHigh) {
    _sortOnHighAce = aceHigh;
    // `compareCards` gives -1 for identical cards either way round. Testing for a positive result
    // makes neither come first, as `std::ranges::sort` requires; testing for a negative one would
    // put each before the other.
    std::ranges::sort(cards, [this](const auto& a, const auto& b) { return compareCards(*b, *a) > 0; });
}

void GameLogic::moveAceLow(Cards& cards) {
    // Turns 2-3-4-A into A-2-3-4. The run must not be empty, and its last card must be the ace.
    std::rotate(cards.begin(), cards.end() - 1, cards.end());
    _sortOnHighAce = false;
}

int GameLogic::gapBetween(const CardModel& lower, const CardModel& upper) const {
    return getCardValue(upper, _sortOnHighAce) - getCardValue(lower, _sortOnHighAce) - 1;
}

int GameLogic::valueAtPlace(const Cards& run, int place, bool (CardModel::*isWild)() const) {
    const auto natural = std::ranges::find_if_not(run, isWild);
    if (natural == run.end())
        return 0;
    const int position = static_cast<int>(natural - run.begin());
    // With a 5 at position 1, place 3 stands for 5 + 3 - 1 = 7. An ace counts low only at position
    // 0.
    return getCardValue(**natural, position > 0) + place - position;
}

const ActivePlayerModel& GameLogic::user() const {
    static const ActivePlayerModel nobody;
    return _context.table->activePlayer ? *_context.table->activePlayer : nobody;
}

int GameLogic::handSize() const {
    return static_cast<int>(user().hand->cards.size());
}

int GameLogic::countLongMelds() const {
    const int seat = _context.userSeat();
    return static_cast<int>(std::ranges::count_if(_context.meldArea->melds, [seat](const auto& meld) {
        return meld->ownerSeat == seat && meld->size() >= LONG_MELD_CARDS;
    }));
}

} // namespace kestrova
