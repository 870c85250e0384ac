/*
 * Keeps the hand as two lists: the cards shown and the copy that an undo restores. The plain add
 * and remove touch the first alone; the ForGood pair works on both, so that an undo keeps what the
 * server settled.
 */
#include "models/HandModel.h"

#include <algorithm>

namespace kestrova {

void HandModel::addCard(std::string_view code) {
    cards.push_back(make<CardModel>(code));
    updateUnlessBlocked(Consts::ADD_CARD_TO_HAND, cards.back());
}

void HandModel::removeCard(std::string_view code) {
    const auto place = findCard(cards, code);
    if (place == cards.end())
        return;
    // The argument may be a view of the card that goes.
    std::string removed{code};
    cards.erase(place);
    updateUnlessBlocked(Consts::REMOVE_CARD_FROM_HAND, std::move(removed));
}

void HandModel::addCardForGood(std::string_view code) {
    tempCards.push_back(make<CardModel>(code));
    addCard(code);
}

void HandModel::removeCardForGood(std::string_view code) {
    if (const auto noted = findCard(tempCards, code); noted != tempCards.end())
        tempCards.erase(noted);
    // Say the code was in both lists twice, so one copy is still noted. A hand with 2 loses one,
    // since 2 > 1; a hand from which a staged move took one has 1 and stays as it is.
    const auto copiesIn = [code](const Cards& list) { return std::ranges::count(list, code, &CardModel::cardStr); };
    if (copiesIn(cards) > copiesIn(tempCards))
        removeCard(code);
}

void HandModel::clearHand() {
    while (!cards.empty())
        removeCard(cards.back()->cardStr);
}

} // namespace kestrova
