/*
 * Builds cards from their codes, ranks them and turns lists of cards back into codes.
 */
#include "models/CardModel.h"

#include <algorithm>

namespace kestrova {

// A code that is too short gets blanks for the missing rank or suit, but is itself kept unchanged.
CardModel::CardModel(std::string_view code)
    : rank(code.empty() ? ' ' : code[0]), suit(code.size() < CardCode::LENGTH ? ' ' : code[1]), cardStr(code) {}

int CardModel::getCardValue(bool aceHigh) const {
    switch (rank) {
    case 'B': return BACK_VALUE;
    case '$': return JOKER_VALUE;
    default: return rankOrder(aceHigh);
    }
}

// The ace stands at both ends of the order, so the search direction picks 14 or 1; a king is 13
// either way. An unknown rank gives 0.
int CardModel::rankOrder(bool aceHigh) const {
    const std::size_t place = aceHigh ? CardCode::RANKS_IN_ORDER.rfind(rank) : CardCode::RANKS_IN_ORDER.find(rank);
    return place == std::string_view::npos ? 0 : static_cast<int>(place) + 1;
}

Cards makeCards(std::string_view codes) {
    Cards cards;
    for (const std::string& code : CardCode::split(codes))
        cards.push_back(make<CardModel>(code));
    return cards;
}

std::string codesOf(const Cards& cards) {
    std::string codes;
    for (const auto& card : cards)
        codes += card->cardStr;
    return codes;
}

// Finds the first of several equal cards, or the end of the list.
Cards::const_iterator findCard(const Cards& cards, std::string_view code) {
    return std::ranges::find(cards, code, &CardModel::cardStr);
}

} // namespace kestrova
