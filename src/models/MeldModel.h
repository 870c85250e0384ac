#pragma once

#include "models/CardModel.h"

namespace kestrova {

/// One meld, from its low end (`DIR_ADD_LEFT`) to its high end (`DIR_ADD_RIGHT`). Its changes are never blocked.
class MeldModel : public ModelBase {
public:
    /// The server numbers its melds below this; the melds that the user stages in a turn count up from it.
    static constexpr int LAST_UNSTAGED_ID = 99;

    /// Makes cards of its own, of the same codes.
    MeldModel(const Cards& initialCards, int owner, int id, std::string_view type, bool highlighted);

    /// An unhighlighted meld with the same codes, owner, id and type.
    Ref<MeldModel> copy() const;

    /// Raises `ADD_CARD_TO_MELD` with the new `Ref<CardModel>`.
    void addCard(std::string_view code, std::string_view end, bool highlighted);

    /// Takes out the card with the code that is nearest to the end, if there is one. Raises `REMOVE_CARD_FROM_MELD`
    /// with that very `Ref<CardModel>`.
    void removeCard(std::string_view code, std::string_view end);

    /// Replaces the card at a position, if there is one. Raises the addition, then the removal.
    void switchCard(std::string_view code, int cardIndex, bool highlighted);

    bool isRun() const { return meldType == Consts::MELD_TYPE_RUN; }
    bool isSet() const { return meldType == Consts::MELD_TYPE_SET; }
    /// Laid by the user in this turn, and not yet known to the server.
    bool isStaged() const { return meldID > LAST_UNSTAGED_ID; }
    int size() const { return static_cast<int>(cards.size()); }
    /// Whether arriving cards are shown highlighted.
    bool toggle() const { return _toggle; }

    const int meldID;
    /// The server's number of the seat that laid the meld.
    const int ownerSeat;
    std::string meldType;
    Cards cards;
    /// The user has added to this set in this turn, so that one more card frees its joker.
    bool inSwitchMode = false;

private:
    bool _toggle;
};

using Melds = std::vector<Ref<MeldModel>>;

/// The first meld with the id, or null.
Ref<MeldModel> findMeld(const Melds& melds, int id);

/// A `copy` of each.
Melds copyMelds(const Melds& melds);

} // namespace kestrova
