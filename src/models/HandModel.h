#pragma once

#include "models/BlockableModel.h"
#include "models/CardModel.h"

namespace kestrova {

/// The user's hand.
class HandModel : public BlockableModel {
public:
    /// Raises `ADD_CARD_TO_HAND` with the new `Ref<CardModel>`; blockable.
    void addCard(std::string_view code);

    /// Takes out the first card with the code, if there is one. Raises `REMOVE_CARD_FROM_HAND` with the code as a
    /// `std::string`; blockable.
    void removeCard(std::string_view code);

    /// For what the server has settled in the middle of a turn: an undo does not take these back.
    void addCardForGood(std::string_view code);
    /// A card that a staged move has taken out already is not taken out again.
    void removeCardForGood(std::string_view code);
    /// Removes the cards one by one, from the last to the first.
    void clearHand();

    /// In the order in which they were added.
    Cards cards;
    /// What an undo restores, in the order in which the user had arranged it.
    Cards tempCards;
};

} // namespace kestrova
