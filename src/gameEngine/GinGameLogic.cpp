/*
 * Adds knocking and laying off to the shared rules. Deadwood decides whether a knock stands; once
 * melds lie on the table or the last turn has begun, discards are refused. During that last turn
 * an add may use up the hand.
 */
#include "gameEngine/GinGameLogic.h"

#include "models/MeldAreaModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"
#include "platform/data/Number.h"

namespace kestrova {

using namespace Consts;

GameLogic::Result GinGameLogic::validateKnock(const Cards& selectedCards) const {
    if (selectedCards.empty())
        return ERROR_KNOCK_NO_CARDS_SELECTED;
    if (selectedCards.size() > 1)
        return ERROR_KNOCK_MANY_CARDS_SELECTED;
    // In Oklahoma an ace turned up demands gin.
    const double threshold = _context.midCards->knockThreshold();
    // The limit itself still passes: a threshold of 10 allows 10 points of deadwood, and a
    // threshold of 1 allows none.
    const int limit = threshold == 1 ? 0 : Number::integer(threshold);
    return getDeadWoodValue(*selectedCards.front()) > limit ? ERROR_KNOCK_INVALID_KNOCK : VALIDATION_SUCSSES;
}

GameLogic::Result GinGameLogic::validateDiscard(const Cards& selectedCards) {
    if (!_context.meldArea->melds.empty() || _context.table->lastGinTurn)
        return ERROR_DISCARD_AFTER_KNOCK;
    return GameLogic::validateDiscard(selectedCards);
}

GameLogic::Result GinGameLogic::validateAdd(MeldModel& meld, const Cards& selectedCards, AddRecord& addObject) {
    // For a meld that is not staged, the copy is tried first, so its refusal leaves the table's
    // meld untouched.
    if (!meld.isStaged()) {
        if (isGinWin)
            return ERROR_ADD_INVALID_GIN_ADD;
        // A user who rejoined after the knock has no copies.
        if (const auto copy = findMeld(_context.meldArea->orignalGinMelds, meld.meldID))
            if (const Result refusal = GameLogic::validateAdd(*copy, selectedCards, addObject))
                return refusal;
    }
    return GameLogic::validateAdd(meld, selectedCards, addObject);
}

bool GinGameLogic::checkIfLastCardCanBeUsed() const {
    return _context.table->lastGinTurn;
}

int GinGameLogic::getDeadWoodValue(const CardModel& knockCard) const {
    // The knock card is still in the hand, so its points are taken off in advance: knocking with
    // the king from K-5-A gives -10 + 10 + 5 + 1 = 6.
    int deadwood = -getCardScore(knockCard, false);
    for (const auto& card : user().hand->cards)
        deadwood += getCardScore(*card, false);
    return deadwood;
}

} // namespace kestrova
