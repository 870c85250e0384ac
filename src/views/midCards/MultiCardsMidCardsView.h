#pragma once

#include "views/midCards/MidCardsView.h"

namespace kestrova {

/// The piles of the games in which the whole discard pile is taken: the stock is counted, and the pile opens under a
/// resting finger.
class MultiCardsMidCardsView : public MidCardsView {
public:
    using MidCardsView::MidCardsView;
    void onCreated() override;

protected:
    Ref<Clip> addAsset() const override;
    void linkAssets() override;
    void redraw() override;
    void setButtons(bool usersTurn) override;

private:
    void showCounter();
    void spreadPile(double spacing);
    void waitToOpenPile();
    void closePile();

    Handle _hoverTimer;
};

} // namespace kestrova
