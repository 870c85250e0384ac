/*
 * Keeps the discard pile, the stock size, the knock terms and the side stock count. The fields
 * change even while events are blocked; only the announcement is lost. The side stock count is
 * announced regardless of the block.
 */
#include "models/MidCardsModel.h"

#include "models/TableModel.h"

#include <cmath>

namespace kestrova {

namespace {
constexpr std::size_t PILE_CARDS_KEPT = 3;
}

void MidCardsModel::addCardToDiscard(std::string_view code) {
    const auto card = make<CardModel>(code);
    discardPileArray.push_back(card);
    // Outside Canasta a fourth card pushes out the oldest, at the front, and no event tells of
    // that removal.
    if (_table->gameId != Consts::GAME_ID_CANASTA && discardPileArray.size() > PILE_CARDS_KEPT)
        discardPileArray.erase(discardPileArray.begin());
    updateUnlessBlocked(Consts::ADD_CARD_TO_DISCARD, card);
}

void MidCardsModel::removeCardFromDiscard(std::string_view codes) {
    // The list serves only as a number: three codes against a pile of two take both cards, the top
    // one first, and stop.
    for (int left = CardCode::count(codes); left > 0 && !discardPileArray.empty(); --left) {
        const Ref<CardModel> card = discardPileArray.back();
        discardPileArray.pop_back();
        updateUnlessBlocked(Consts::REMOVE_CARD_FROM_DISCARD, card);
    }
}

// Goes through removeCardFromDiscard, so that listeners hear of the cards leaving from the top
// down, unless events are blocked.
void MidCardsModel::clearDiscardPile() {
    while (!discardPileArray.empty())
        removeCardFromDiscard(discardPileArray.back()->toString());
}

void MidCardsModel::setStockSize(int size) {
    _stockSize = size;
    updateUnlessBlocked(Consts::STOKE_SIZE_UPDATE, size);
}

void MidCardsModel::setKnockThreshold(double threshold) {
    if (std::isnan(threshold))
        return;
    _knockThreshold = threshold;
    updateUnlessBlocked(Consts::KNOCK_THRESHOLD, threshold);
}

void MidCardsModel::setKnockCard(Ref<CardModel> card) {
    _knockCard = std::move(card);
    if (_knockCard)
        updateUnlessBlocked(Consts::KNOCK_CARD_ADD, _knockCard);
    else
        updateUnlessBlocked(Consts::KNOCK_CARD_REMOVE);
}

void MidCardsModel::setBurracoSideStock(int count) {
    _burracoSideStock = count;
    update(Consts::SIDE_STOCK_SIZE_UPDATE, count);
}

} // namespace kestrova
