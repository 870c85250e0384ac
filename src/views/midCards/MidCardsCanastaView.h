#pragma once

#include "views/midCards/MultiCardsMidCardsView.h"

namespace kestrova {

/// The piles of Canasta, with the points that the user needs to open. A card that freezes the pile sticks out of it.
class MidCardsCanastaView : public MultiCardsMidCardsView {
public:
    using MultiCardsMidCardsView::MultiCardsMidCardsView;
    void onCreated() override;

protected:
    void redraw() override;
    void addCardToDiscard(const Ref<CardModel>& card) override;

private:
    void addInitialMeldingValue();
};

} // namespace kestrova
