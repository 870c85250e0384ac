#pragma once

#include "common/views/ViewBase.h"
#include "models/CardModel.h"

namespace kestrova {

/// One card or tile, drawn in the user's deck style. Its place and its tint belong to whoever holds it.
class CardView : public ViewBase {
public:
    /// The size class is one of `Consts::*_CARD_TYPE`.
    CardView(Ref<CardModel> card, int sizeClass);
    CardView(std::string_view code, int sizeClass) : CardView(make<CardModel>(code), sizeClass) {}

    /// Gives the suit its colour in a deck style.
    void paintCard(int deckStyle);

    std::string cardStr;

private:
    void showFace(int deckStyle);
    void onDeckSettingsChange(const ChangeEvent& event);

    Ref<CardModel> _card;
    int _sizeClass;
    Ref<Container> _face;
};

using CardViews = std::vector<Ref<CardView>>;

/// The card views among the children of `holder`, from the bottom to the top.
CardViews cardViewsIn(const Container& holder);

} // namespace kestrova
