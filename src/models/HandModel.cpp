#include "models/HandModel.h"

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

void HandModel::clearHand() {
    while (!cards.empty())
        removeCard(cards.back()->cardStr);
}

} // namespace kestrova
