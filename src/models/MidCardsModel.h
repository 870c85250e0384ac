#pragma once

#include "models/BlockableModel.h"
#include "models/CardModel.h"

namespace kestrova {

class TableModel;

/// What lies between the players besides the melds: the stock, the discard pile, the knock card, the side stocks.
class MidCardsModel : public BlockableModel {
public:
    /// At the start of a Burraco round.
    static constexpr int SIDE_STOCKS = 2;

    /// The table's game decides how much of the discard pile is kept.
    explicit MidCardsModel(Ref<const TableModel> table) : _table(std::move(table)) {}

    /// Raises `ADD_CARD_TO_DISCARD` with the new `Ref<CardModel>`; blockable.
    void addCardToDiscard(std::string_view code);

    /// Takes as many cards off the top as the list names, whatever their codes, and no more than there are. Each
    /// raises `REMOVE_CARD_FROM_DISCARD` with its `Ref<CardModel>`; blockable.
    void removeCardFromDiscard(std::string_view codes);

    void clearDiscardPile();

    int stockSize() const { return _stockSize; }
    /// Raises `STOKE_SIZE_UPDATE` with the `int`; blockable.
    void setStockSize(int size);

    /// The most deadwood with which a player may knock.
    double knockThreshold() const { return _knockThreshold; }
    /// Ignores not-a-number. Raises `KNOCK_THRESHOLD` with the `double`; blockable.
    void setKnockThreshold(double threshold);

    const Ref<CardModel>& knockCard() const { return _knockCard; }
    /// Raises `KNOCK_CARD_ADD` with the `Ref<CardModel>`, or for null `KNOCK_CARD_REMOVE` without a value; blockable.
    void setKnockCard(Ref<CardModel> card);

    /// The side stocks that nobody has taken.
    int burracoSideStock() const { return _burracoSideStock; }
    /// Raises `SIDE_STOCK_SIZE_UPDATE` with the `int`.
    void setBurracoSideStock(int count);

    /// The top card is the last. Canasta keeps the whole pile, since a pickup brings it all to the hand; the other
    /// games keep the three newest cards.
    Cards discardPileArray;

private:
    Ref<const TableModel> _table;
    int _stockSize = 0;
    double _knockThreshold = 10;
    Ref<CardModel> _knockCard;
    int _burracoSideStock = 0;
};

} // namespace kestrova
