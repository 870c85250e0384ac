/*
 * Keeps the ordered cards of one meld, and finds or copies melds in a list. Each meld makes its
 * own card objects from the codes, so adding to a copy or taking from it leaves the original
 * alone. Events go out once the cards have changed.
 */
#include "models/MeldModel.h"

#include <algorithm>

namespace kestrova {

MeldModel::MeldModel(const Cards& initialCards, int owner, int id, std::string_view type, bool highlighted)
    : meldID(id), ownerSeat(owner), meldType(type), _toggle(highlighted) {
    cards.reserve(initialCards.size());
    for (const auto& card : initialCards)
        cards.push_back(make<CardModel>(card->cardStr));
}

Ref<MeldModel> MeldModel::copy() const {
    // The copy also starts with inSwitchMode false, whatever the original holds.
    return make<MeldModel>(cards, ownerSeat, meldID, meldType, false);
}

void MeldModel::addCard(std::string_view code, std::string_view end, bool highlighted) {
    // Set ahead of the event, so that a listener that reads toggle() for the arriving card gets
    // its value.
    _toggle = highlighted;
    const auto card = make<CardModel>(code);
    // Whatever is not DIR_ADD_RIGHT goes to the low end.
    cards.insert(end == Consts::DIR_ADD_RIGHT ? cards.end() : cards.begin(), card);
    update(Consts::ADD_CARD_TO_MELD, card);
}

void MeldModel::removeCard(std::string_view code, std::string_view end) {
    const bool fromLowEnd = end == Consts::DIR_ADD_LEFT;
    for (int step = 0; step < size(); ++step) {
        // With three cards, the low end tries positions 0, 1, 2 and the high end 2, 1, 0.
        const auto place = fromLowEnd ? cards.begin() + step : cards.end() - 1 - step;
        if ((*place)->cardStr != code)
            continue;
        // Holds the card past the erase, which drops the list's own reference, so that the event
        // can carry it.
        const Ref<CardModel> removed = *place;
        cards.erase(place);
        return update(Consts::REMOVE_CARD_FROM_MELD, removed);
    }
}

void MeldModel::switchCard(std::string_view code, int cardIndex, bool highlighted) {
    if (cardIndex < 0 || cardIndex >= size())
        return;
    _toggle = highlighted;
    const auto card = make<CardModel>(code);
    const Ref<CardModel> replaced = std::exchange(cards[cardIndex], card);
    update(Consts::ADD_CARD_TO_MELD, card);
    update(Consts::REMOVE_CARD_FROM_MELD, replaced);
}

Ref<MeldModel> findMeld(const Melds& melds, int id) {
    const auto place = std::ranges::find(melds, id, &MeldModel::meldID);
    return place == melds.end() ? nullptr : *place;
}

Melds copyMelds(const Melds& melds) {
    Melds copies;
    copies.reserve(melds.size());
    for (const auto& meld : melds)
        copies.push_back(meld->copy());
    return copies;
}

} // namespace kestrova
