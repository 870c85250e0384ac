#pragma once

#include "common/Consts.h"
#include "common/models/ModelBase.h"
#include "models/CardCode.h"

namespace kestrova {

/// One card of a hand, a meld or a pile. Cards of one code are interchangeable.
class CardModel : public ModelBase {
public:
    static constexpr int BACK_VALUE = -1;
    static constexpr int JOKER_VALUE = 25;

    /// Any text is taken; a character that it lacks reads as a blank.
    explicit CardModel(std::string_view code);

    std::string toString() const { return {rank, suit}; }

    /// The value by which the card is drawn: its `rankOrder`, `BACK_VALUE` or `JOKER_VALUE`.
    int getCardValue(bool aceHigh) const;

    /// The place of the rank in a run, from 1 to 14; 0 for a card that has none.
    int rankOrder(bool aceHigh) const;

    bool isJoker() const { return cardStr == CardCode::JOKER; }
    bool isWild() const { return CardCode::isWild(cardStr); }

    char rank;
    char suit;
    std::string cardStr;
    /// The row in which the user's hand shows the card when it arrives.
    double yPos = Consts::HAND_CARDS_SECOND_ROW;
};

using Cards = std::vector<Ref<CardModel>>;

/// A new card for each code of a list.
Cards makeCards(std::string_view codes);

/// The codes of the cards in a row.
std::string codesOf(const Cards& cards);

/// The first card with the code, or the end.
Cards::const_iterator findCard(const Cards& cards, std::string_view code);

} // namespace kestrova
