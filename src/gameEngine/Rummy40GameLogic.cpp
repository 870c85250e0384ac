/*
 * Adds to the Rummy 51 discard the duty to meld a card taken from the pile. The inherited check
 * runs first and clears the count of won jokers when it accepts, so a later refusal here has to
 * put that count back.
 */
#include "gameEngine/Rummy40GameLogic.h"

#include "models/ActivePlayerModel.h"
#include "models/MeldAreaModel.h"

#include <algorithm>

namespace kestrova {

using namespace Consts;

namespace {
constexpr int OPENING_SCORE = 40;
}

Rummy40GameLogic::Rummy40GameLogic(RulesContext context)
    : Rummy51GameLogic(std::move(context), {.high = true}, OPENING_SCORE) {}

GameLogic::Result Rummy40GameLogic::validateDiscard(const Cards& selectedCards) {
    const int jokersToPlace = switchedJokerCount;
    const Result result = Rummy51GameLogic::validateDiscard(selectedCards);
    const std::string& pickedUp = user().pickedUpCard();
    if (!isAcceptedDiscard(result) || pickedUp.empty())
        return result;

    // Throwing the pickup back is refused even when a card of the same code lies in a new meld.
    const bool returnsPickup = selectedCards.front()->cardStr == pickedUp;
    if (!returnsPickup && checkCardUsedInMeld(pickedUp))
        return result;
    // The turn goes on after all.
    switchedJokerCount = jokersToPlace;
    return returnsPickup ? ERROR_DISCARD_MUST_USE_PICKUP : ERROR_DISCARD_PICKUP_NOT_USED;
}

// Looks at staged melds alone: a pickup added to a meld already on the table does not count.
bool Rummy40GameLogic::checkCardUsedInMeld(std::string_view card) const {
    return std::ranges::any_of(_context.meldArea->melds, [card](const auto& meld) {
        return meld->isStaged() && findCard(meld->cards, card) != meld->cards.end();
    });
}

} // namespace kestrova
