#pragma once

#include "views/midCards/MidCardsView.h"

namespace kestrova {

/// The piles of Gin and Oklahoma, with the place to knock on.
class MidCardsGinView : public MidCardsView {
public:
    using MidCardsView::MidCardsView;
    void onCreated() override;

    Ref<Button> knock_btn;

protected:
    Ref<Clip> addAsset() const override;
    void linkAssets() override;
    void redraw() override;
    void writeViewText() override { updateKnockThreshold(); }
    void setButtons(bool usersTurn) override;

private:
    void updateKnockThreshold();
    void addCardToKnock();
    void removeCardFromKnock();
    void onKnockButtonClick();
};

} // namespace kestrova
