/*
 * Judges discards, new melds and additions to melds by the rules of Burraco, where twos and jokers
 * are wild. A new meld is tried as a set and then as a run; a run with a wild card has that card
 * taken out, the rest sorted and the card put back into the gap or at a free end. An added card
 * may take the place of the wild card it is represented by, or lie at an end, for which the wild
 * card may have to change ends. These checks also rearrange the meld they are given, so a
 * successful result leaves its cards in playing order.
 */
#include "gameEngine/BurracoGameLogic.h"

#include "models/ActivePlayerModel.h"
#include "models/MeldAreaModel.h"
#include "models/MidCardsModel.h"

#include <algorithm>

namespace kestrova {

using namespace Consts;

namespace {

constexpr int MAX_SET_CARDS = 8;
/// One that is wild, and a two in its own place.
constexpr int MAX_RUN_WILD_CARDS = 2;

int countRank(const Cards& cards, char rank) {
    return static_cast<int>(std::ranges::count(cards, rank, &CardModel::rank));
}

int countWildCards(const Cards& cards) {
    return static_cast<int>(std::ranges::count_if(cards, &CardModel::isWild));
}

// The reference is copied before the erase, which would otherwise drop the list's hold on the
// card. `place` must point at a card, not at the end.
Ref<CardModel> takeOut(Cards& cards, Cards::const_iterator place) {
    Ref<CardModel> card = *place;
    cards.erase(place);
    return card;
}

/// The rank below a top ace, by which the ace's end is chosen; 0 when the sorted cards end otherwise.
char rankBelowAce(const Cards& cards) {
    return cards.size() > 1 && cards.back()->rank == 'A' ? cards[cards.size() - 2]->rank : 0;
}

// Expects cards sorted with the ace high. A king may lie below the ace, or a queen if the wild
// card stands for the king. In 3 4 A the ace has a 4 below it and belongs at the low end.
bool hasStrayAce(const Cards& cards) {
    const char below = rankBelowAce(cards);
    return below != 0 && below != 'Q' && below != 'K';
}

void moveCard(MeldModel& meld, const CardModel& card, std::string_view from, std::string_view to) {
    // A copy, since the card goes when it is removed.
    const std::string code = card.toString();
    meld.removeCard(code, from);
    meld.addCard(code, to, false);
}

} // namespace

GameLogic::Result BurracoGameLogic::validateDiscard(const Cards& selectedCards) {
    if (selectedCards.size() != 1)
        return GameLogic::validateDiscard(selectedCards);

    const CardModel& card = *selectedCards.front();
    // Discarding the last card ends the hand only if there is no side stock left for this player
    // to take. Only then do the two rules on going out apply: no wild card as the last discard,
    // and a burraco on the table.
    const bool goesOut = handSize() == 1 && !checkIfLastCardCanBeUsed();
    if (!card.isJoker() && card.cardStr == user().pickedUpCard())
        return ERROR_DISCARD_ONE_CARD_PICKUP;
    if (goesOut && card.isWild())
        return ERROR_DISCARD_LAST_CARD_JOKER;
    if (goesOut && !checkForBurracoMeld())
        return ERROR_DISCARD_WIN_NO_BURRACO;
    // A two is allowed but reported with a result of its own; a joker goes on to the general
    // check.
    return card.rank == '2' ? VALIDATION_SUCSSES_DISCARD_WILDCARD : GameLogic::validateDiscard(selectedCards);
}

bool BurracoGameLogic::checkIfLastCardCanBeUsed() const {
    return !user().sideStockTaken && _context.midCards->burracoSideStock() != 0;
}

GameLogic::Result BurracoGameLogic::checkMeld(MeldModel& meld) {
    // The set comes first because its check leaves the meld untouched, while the run check may
    // reorder the cards.
    if (checkSetMeld(meld) != VALIDATION_SUCSSES)
        return checkRunMeld(meld);
    meld.meldType = MELD_TYPE_SET;
    return VALIDATION_SUCSSES;
}

GameLogic::Result BurracoGameLogic::checkSetMeld(const MeldModel& meld) const {
    const int wildCards = countWildCards(meld.cards);
    const auto natural = std::ranges::find_if_not(meld.cards, &CardModel::isWild);
    const int ofRank = natural == meld.cards.end() ? 0 : countRank(meld.cards, (*natural)->rank);
    // The sum equals the size only if all natural cards share one rank: 7 7 7 2 gives 1 + 3 = 4
    // and passes, 7 7 8 2 gives 1 + 2 = 3 and fails.
    const bool valid = meld.size() <= MAX_SET_CARDS && wildCards <= 1 && wildCards + ofRank == meld.size();
    return valid ? VALIDATION_SUCSSES : ERROR_MELD_INVALID_MELD;
}

GameLogic::Result BurracoGameLogic::checkRunMeld(MeldModel& meld) {
    const int wildCards = countWildCards(meld.cards);
    const int twos = countRank(meld.cards, '2');
    const int jokers = wildCards - twos;
    // The last test also refuses an empty meld, as 0 == 0. From here on there is at least one
    // natural card, on which the calls of `front()` and `back()` below rely.
    if (wildCards > MAX_RUN_WILD_CARDS || jokers > 1 || wildCards == meld.size())
        return ERROR_MELD_INVALID_MELD;
    if (jokers == 1)
        return validateJokerMeld(meld);
    if (twos > 0)
        return validateWildcardMeld(meld, twos);

    // Without wild cards the ace is tried at the high end first, then at the low end.
    sortCards(meld.cards, true);
    if (GameLogic::checkRunMeld(meld) == VALIDATION_SUCSSES)
        return VALIDATION_SUCSSES;
    sortCards(meld.cards, false);
    return GameLogic::checkRunMeld(meld);
}

GameLogic::Result BurracoGameLogic::validateJokerMeld(MeldModel& meld) {
    Cards cards = meld.cards;
    const auto joker = takeOut(cards, findCard(cards, CardCode::JOKER));
    sortCards(cards, true);
    if (hasStrayAce(cards))
        moveAceLow(cards);
    // The joker goes on top when there is no gap, so 5 6 7 makes it an 8. Nothing lies above an
    // ace, so with Q K A it goes below, as the jack.
    return completeRun(meld, cards, joker, cards.back()->rank == 'A' ? DIR_ADD_LEFT : DIR_ADD_RIGHT);
}

GameLogic::Result BurracoGameLogic::validateWildcardMeld(MeldModel& meld, int numOfWildCards) {
    Cards cards = meld.cards;
    sortCards(cards, true);
    // Of two twos, the first of the run's suit stays in its own place.
    auto wild = std::ranges::find(cards, '2', &CardModel::rank);
    if (numOfWildCards > 1 && (*wild)->suit == cards.back()->suit)
        ++wild;
    const auto two = takeOut(cards, wild);

    // With 3 to Q and an ace, the two could be the king, but the ace is moved low so that the two
    // fills its own place between ace and 3.
    if (hasStrayAce(cards) || (rankBelowAce(cards) == 'Q' && cards.front()->rank == '3'))
        moveAceLow(cards);
    // At the left of 3 4 5 the two is simply itself. A low ace leaves only the right end.
    return completeRun(meld, cards, two, cards.front()->rank == 'A' ? DIR_ADD_RIGHT : DIR_ADD_LEFT);
}

// Works on a copy and writes to the meld only on success. One wild card can fill one missing rank:
// 4 5 7 has one gap, so it goes in before the 7; 4 5 8 lacks two ranks and is refused. A negative
// gap means a repeated or misplaced rank.
GameLogic::Result BurracoGameLogic::completeRun(MeldModel& meld, Cards naturals, const Ref<CardModel>& wild,
                                                std::string_view spareEnd) const {
    auto wildPlace = spareEnd == DIR_ADD_LEFT ? naturals.begin() : naturals.end();
    int missing = 0;
    for (auto upper = naturals.begin() + 1; upper != naturals.end(); ++upper) {
        const CardModel& lower = **(upper - 1);
        const int gap = gapBetween(lower, **upper);
        missing += gap;
        if (gap < 0 || missing > 1 || lower.suit != (*upper)->suit)
            return ERROR_MELD_INVALID_MELD;
        if (gap == 1)
            wildPlace = upper;
    }
    naturals.insert(wildPlace, wild);
    meld.cards = std::move(naturals);
    return VALIDATION_SUCSSES;
}

GameLogic::Result BurracoGameLogic::validateAdd(MeldModel& meld, const Cards& selectedCards, AddRecord& addObject) {
    if (const Result refusal = checkAddSelection(selectedCards))
        return refusal;
    return placeCard(meld, *selectedCards.front(), addObject);
}

GameLogic::Result BurracoGameLogic::placeCard(MeldModel& meld, const CardModel& card, AddRecord& addObject) {
    std::string_view end = DIR_ADD_RIGHT;
    if (meld.isSet()) {
        // The card is added on trial, since the set check judges a whole meld, and is taken out
        // again if it does not fit.
        meld.addCard(card.cardStr, end, false);
        if (checkSetMeld(meld) != VALIDATION_SUCSSES) {
            meld.removeCard(card.cardStr, end);
            return ERROR_ADD_INVALID_ADD;
        }
    } else if (validateSwitch(meld, card, addObject) == VALIDATION_SWITCH_BURRACO_SUCSSES) {
        // The freed wild card needs a new end. Putting the 6 into 5 W 7 gives 5 6 7 W; with a 3 at
        // the front or an ace at the back it goes to the left instead.
        const bool goesLow = meld.cards.front()->rank == '3' || meld.cards.back()->rank == 'A';
        meld.addCard(addObject.switchedCard, goesLow ? DIR_ADD_LEFT : DIR_ADD_RIGHT, false);
        return VALIDATION_SWITCH_BURRACO_SUCSSES;
    } else {
        end = makeRoomInRun(meld, card);
        if (end.empty())
            return ERROR_ADD_INVALID_ADD;
        meld.addCard(card.cardStr, end, false);
    }
    // Written only now, so a refused card leaves the caller's record as it was. After a switch the
    // record names the freed card and no end.
    addObject = {.id = meld.meldID, .card = card.cardStr, .pos = std::string{end}};
    return VALIDATION_SUCSSES;
}

// On success it changes both the meld and the record. It refuses a staged meld, and one to which a
// wild card is among the pending additions.
GameLogic::Result BurracoGameLogic::validateSwitch(MeldModel& meld, const CardModel& card, AddRecord& addObject) const {
    const auto putsWildHere = [&](const AddRecord& add) { return add.id == meld.meldID && CardCode::isWild(add.card); };
    if (meld.isStaged() || std::ranges::any_of(_context.meldArea->tempAdds, putsWildHere))
        return ERROR_SWITCH;
    if (card.suit != getRunMeldSuit(meld) || (card.isWild() && countWildCards(meld.cards) > 1))
        return ERROR_SWITCH;

    for (int place = 0; place < meld.size(); ++place) {
        if (meld.cards[place]->isWild() && getRepresentedJoker(meld, place) == std::string{card.rank}) {
            // The wild card's code has to be read before `switchCard` replaces the card at this
            // place.
            addObject = {.id = meld.meldID, .card = card.cardStr, .switchedCard = meld.cards[place]->cardStr};
            meld.switchCard(card.cardStr, place, false);
            return VALIDATION_SWITCH_BURRACO_SUCSSES;
        }
    }
    return ERROR_SWITCH;
}

// Returns the end at which the card fits, or an empty text if there is none. The wild card is
// moved only when that makes the card fit, so a refusal changes nothing.
std::string_view BurracoGameLogic::makeRoomInRun(MeldModel& meld, const CardModel& card) {
    if (meld.cards.empty())
        return {};
    const CardModel& first = *meld.cards.front();
    const CardModel& last = *meld.cards.back();
    // Stands before the test of the suit, because a free wild card may be of any suit.
    if (card.isWild() && !checkSpecialMeld(meld))
        return first.rank == 'A' ? DIR_ADD_RIGHT : DIR_ADD_LEFT;
    if (card.suit != getRunMeldSuit(meld))
        return {};

    const std::vector<int> values = getRepresentedCards(meld);
    // An ace counts high when it is measured against the top and low against the bottom. For 5 6
    // 7, an 8 gives above = 1 and a 4 gives below = 1.
    const int above = getCardValue(card, true) - values.back();
    const int below = values.front() - getCardValue(card, false);
    // The run has its wild card, so a two comes only as itself.
    if (card.isWild() && below != 1)
        return {};
    if (above == 1)
        return DIR_ADD_RIGHT;
    if (below == 1)
        return DIR_ADD_LEFT;
    // One rank is missing between the run and the card, and the wild card at the far end can fill
    // it: W 5 6 with an 8 becomes 5 6 W, then 5 6 W 8. The case below mirrors this.
    if (above == 2 && first.isWild()) {
        moveCard(meld, first, DIR_ADD_LEFT, DIR_ADD_RIGHT);
        return DIR_ADD_RIGHT;
    }
    if (below == 2 && last.isWild()) {
        moveCard(meld, last, DIR_ADD_RIGHT, DIR_ADD_LEFT);
        return DIR_ADD_LEFT;
    }
    return {};
}

std::string BurracoGameLogic::getRepresentedJoker(const MeldModel& meld, int indexInHand) {
    return getCardRankByValue(valueAtPlace(meld.cards, indexInHand, &CardModel::isWild));
}

// True for a joker, a second two, or a two followed by anything but a 3. In 2 3 4 the two is in
// its own place, so the run can still take a wild card; in 2 5 6 it stands for the 4.
bool BurracoGameLogic::checkSpecialMeld(const MeldModel& meld) {
    const auto isTwoOutOfPlace = [](const auto& card, const auto& next) {
        return card->rank == '2' && next->rank != '3';
    };
    return std::ranges::any_of(meld.cards, &CardModel::isJoker) || countRank(meld.cards, '2') > 1 ||
           std::ranges::adjacent_find(meld.cards, isTwoOutOfPlace) != meld.cards.end();
}

std::vector<int> BurracoGameLogic::getRepresentedCards(const MeldModel& meld) {
    std::vector<int> values;
    for (int place = 0; place < meld.size(); ++place) {
        const CardModel& card = *meld.cards[place];
        // A wild card counts as the rank it stands for, so 5 W 7 gives 5, 6, 7. An ace is low only
        // in the first place.
        values.push_back(card.isWild() ? valueAtPlace(meld.cards, place, &CardModel::isWild)
                                       : getCardValue(card, place > 0));
    }
    return values;
}

// Wild cards are passed over, since a two may be of another suit than the run. Without a natural
// card the result is 0.
char BurracoGameLogic::getRunMeldSuit(const MeldModel& meld) {
    const auto natural = std::ranges::find_if_not(meld.cards.rbegin(), meld.cards.rend(), &CardModel::isWild);
    return natural == meld.cards.rend() ? 0 : (*natural)->suit;
}

} // namespace kestrova
