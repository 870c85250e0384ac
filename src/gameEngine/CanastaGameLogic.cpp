/*
 * Judges pickups, melds, adds and discards in a game of sets with wild cards. New melds come in
 * through `checkMeld` and adds through `validateAdd`, and both end in `checkPlay`. That runs the
 * card checks, the pickup checks and the going-out check in turn, and updates the marks for
 * opening and pickup only after the last refusal. `validateDiscard` reads those marks, so the
 * plays of a turn have to be judged before its discard.
 */
#include "gameEngine/CanastaGameLogic.h"

#include "models/MeldAreaModel.h"
#include "models/TableModel.h"

#include <algorithm>

namespace kestrova {

using namespace Consts;

namespace {

constexpr int MAX_WILD_CARDS = 3;
/// What the first meld must hold when the pile was frozen or the player has not opened.
constexpr int NATURAL_CARDS_TO_TAKE_PILE = 3;

struct Opening {
    int belowPoints;
    int score;
};
// The entries must rise by points, since the first one above the user's points wins. The bound is
// exclusive: -5 points need 15, 0 points need 50, 1500 need 90, and 3000 fall through to
// `HIGHEST_OPENING`.
constexpr Opening OPENINGS[] = {{0, 15}, {1500, 50}, {3000, 90}};
constexpr int HIGHEST_OPENING = 120;

int countNaturalCards(const MeldModel& meld) {
    return meld.size() - static_cast<int>(std::ranges::count_if(meld.cards, &CardModel::isWild));
}

} // namespace

GameLogic::Result CanastaGameLogic::validatePickup(const Cards& discardPileArray) const {
    if (discardPileArray.empty() || discardPileArray.back()->rank == '3' || discardPileArray.back()->isWild())
        return ERROR_PICKUP_BLOCKED;
    return discardPileArray.size() == 1 && handSize() == 1 ? ERROR_LAST_CARD_PICKUP_BLOCK : VALIDATION_SUCSSES;
}

GameLogic::Result CanastaGameLogic::validateAdd(MeldModel& meld, const Cards& selectedCards, AddRecord& addObject) {
    if (const Result refusal = checkAddSelection(selectedCards))
        return refusal;
    if (handSize() == 1 && countCanstaMelds() < CANASTAS_TO_GO_OUT)
        return ERROR_CANASTA_MELDS_COUNT_VIOLATION;
    if (checkForWildCard(user().pickedUpCard()))
        return ERROR_FROZEN_PILE_VIOLATION;

    const std::string code = selectedCards.front()->cardStr;
    // The card goes in on trial, because `checkPlay` judges the meld as it would lie. A refusal
    // takes it out again from the same end.
    meld.addCard(code, DIR_ADD_RIGHT, false);
    const Result result = checkPlay(meld, selectedCards);
    if (isAccepted(result))
        addObject = {.id = meld.meldID, .card = code, .pos = DIR_ADD_RIGHT};
    else
        meld.removeCard(code, DIR_ADD_RIGHT);
    return result;
}

GameLogic::Result CanastaGameLogic::validateDiscard(const Cards& selectedCards) {
    // The base rules serve only for the errors about no card or several. A single card does not
    // reach them, so a joker gets the plain success code here.
    if (selectedCards.size() != 1)
        return GameLogic::validateDiscard(selectedCards);
    if (!validateMinInitialMeldScore && (checkForTempMeld() || !_context.meldArea->tempAdds.empty()))
        return INITIAL_MELDING_VIOLATION;
    if (handSize() == 1 && countCanstaMelds() < CANASTAS_TO_GO_OUT)
        return ERROR_CANASTA_MELDS_COUNT_VIOLATION;
    if (!user().pickedUpCard().empty() && !validatePickupSent)
        return ERROR_DISCARD_PICKUP_NOT_USED;
    return VALIDATION_SUCSSES;
}

GameLogic::Result CanastaGameLogic::checkMeld(MeldModel& meld) {
    return checkPlay(meld, meld.cards);
}

GameLogic::Result CanastaGameLogic::checkPlay(MeldModel& meld, const Cards& played) {
    meld.meldType = MELD_TYPE_SET;
    // The played cards still count in `handSize()` and are taken off here: a hand of 5 that melds
    // 4 leaves 1.
    const int cardsLeftInHand = handSize() - static_cast<int>(played.size());
    if (const Result refusal = checkCards(meld, cardsLeftInHand))
        return refusal;

    const std::string topCard = CardCode::last(user().pickedUpCard());
    const bool tookPile = !topCard.empty();
    const bool topCardUsed = pickedUpCardUsed || (tookPile && findCard(meld.cards, topCard) != meld.cards.end());
    if (const Result refusal = tookPile ? checkPickupUse(meld, topCardUsed) : VALIDATION_SUCSSES)
        return refusal;

    // `currentMeldsScore` does not hold this play yet, so its value is added for the test. A user
    // with 1600 points needs 90: with 60 laid before, three kings worth 30 are enough.
    const bool opened =
        validateMinInitialMeldScore || currentMeldsScore + calculateMeldValue(played) >= calculateInitialMeldingScore();
    const bool confirmsPickup = tookPile && opened && !validatePickupSent;
    const bool sameRank = findSameRankMeld(meldRank(meld)) != nullptr;
    // A play that confirms the pickup or matches the rank of a meld of this seat may empty the
    // hand without the canastas.
    if (!confirmsPickup && !sameRank && cardsLeftInHand == 0 && countCanstaMelds() < CANASTAS_TO_GO_OUT)
        return ERROR_CANASTA_MELDS_COUNT_VIOLATION;

    // No refusal follows, so the marks may change from here on. Set any earlier, they would count
    // a refused play towards the opening.
    pickedUpCardUsed = topCardUsed;
    calculateMeldsScore(played);
    if (!confirmsPickup)
        return sameRank ? CANASTA_SAME_RANK_MELD : VALIDATION_SUCSSES;
    validatePickupSent = true;
    return sameRank ? SEND_VALIDATE_PICKUP_AND_SAME_RANK : SEND_CANASTA_VALIDATE_PICKUP;
}

GameLogic::Result CanastaGameLogic::checkCards(const MeldModel& meld, int cardsLeftInHand) const {
    const char rank = meldRank(meld);
    // Wild cards alone have rank 0 and pass this test; the counts below refuse them.
    if (std::ranges::any_of(meld.cards, [rank](const auto& card) { return !card->isWild() && card->rank != rank; }))
        return ERROR_MELD_INVALID_MELD;

    const int naturalCards = countNaturalCards(meld);
    const int wildCards = meld.size() - naturalCards;
    if (wildCards > MAX_WILD_CARDS)
        return ERROR_MAX_WILDCARD_COUNT_VIOLATION;
    // Natural cards must outnumber wild ones: 4 with 3 pass, 3 with 3 fail here, and 5 with 4 have
    // already failed the limit above.
    if (wildCards >= naturalCards)
        return ERROR_WILDCARD_COUNT_VIOLATION;
    // Threes are melded only to go out.
    if (rank == '3' && cardsLeftInHand > 1)
        return ERROR_BLACK_THREE_LAST_MELD;
    if (rank == '3' && wildCards > 0)
        return ERROR_MELD_BLACK_THREE_WITH_JOKERS;
    return VALIDATION_SUCSSES;
}

GameLogic::Result CanastaGameLogic::checkPickupUse(const MeldModel& meld, bool topCardUsed) const {
    if (!topCardUsed)
        return ERROR_PICKED_UP_CARD_NOT_USED;
    // A staged meld or three natural cards will do even for a frozen pile. Two kings and a joker
    // without a staged meld go on to the tests below, which want an unfrozen pile and a user who
    // has opened.
    if (checkForTempMeld() || countNaturalCards(meld) >= NATURAL_CARDS_TO_TAKE_PILE)
        return VALIDATION_SUCSSES;
    if (checkForWildCard(user().pickedUpCard()))
        return ERROR_FROZEN_PILE_VIOLATION;
    return validateMinInitialMeldScore ? VALIDATION_SUCSSES : ERROR_INITIAL_MELDING_VIOLATION;
}

void CanastaGameLogic::calculateMeldsScore(const Cards& played) {
    if (validateMinInitialMeldScore)
        return;
    currentMeldsScore += calculateMeldValue(played);
    validateMinInitialMeldScore = currentMeldsScore >= calculateInitialMeldingScore();
}

int CanastaGameLogic::calculateInitialMeldingScore() const {
    if (!_context.table->activePlayer)
        return 0;
    for (const Opening& opening : OPENINGS)
        if (user().points() < opening.belowPoints)
            return opening.score;
    return HIGHEST_OPENING;
}

Ref<MeldModel> CanastaGameLogic::findSameRankMeld(char rank) const {
    const int seat = _context.userSeat();
    for (const auto& meld : _context.meldArea->melds)
        if (meld->ownerSeat == seat && meldRank(*meld) == rank)
            return meld;
    return nullptr;
}

char CanastaGameLogic::meldRank(const MeldModel& meld) {
    const auto natural = std::ranges::find_if_not(meld.cards, &CardModel::isWild);
    return natural == meld.cards.end() ? 0 : (*natural)->rank;
}

int CanastaGameLogic::calculateMeldValue(const Cards& cards) {
    int value = 0;
    for (const auto& card : cards)
        value += getCanastaCardScore(*card);
    return value;
}

int CanastaGameLogic::getCanastaCardScore(const CardModel& card) {
    struct Score {
        std::string_view ranks;
        int points;
    };
    static constexpr Score SCORES[] = {{"34567", 5}, {"890JQK", 10}, {"A2", 20}, {"$", 50}};
    // The suit plays no part, so red and black threes both score 5. Two aces and a two make 60.
    for (const Score& score : SCORES)
        if (score.ranks.find(card.rank) != std::string_view::npos)
            return score.points;
    return 0;
}

bool CanastaGameLogic::isAccepted(Result result) {
    // `validateAdd` takes the card back on any result that is not listed here, so a new accepting
    // code of `checkPlay` has to be added as well.
    return result == VALIDATION_SUCSSES || result == SEND_CANASTA_VALIDATE_PICKUP || result == CANASTA_SAME_RANK_MELD ||
           result == SEND_VALIDATE_PICKUP_AND_SAME_RANK;
}

bool CanastaGameLogic::checkForWildCard(std::string_view discardPileStr) {
    return std::ranges::any_of(CardCode::split(discardPileStr), [](const std::string& code) {
        return CardCode::isWild(code) || CardCode::isRedThree(code);
    });
}

bool CanastaGameLogic::checkForTempMeld() const {
    return std::ranges::any_of(_context.meldArea->melds, &MeldModel::isStaged);
}

} // namespace kestrova
