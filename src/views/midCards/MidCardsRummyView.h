#pragma once

#include "views/midCards/MidCardsView.h"

namespace kestrova {

/// The piles of Rummy, Rummy 51 and Rummy 40.
class MidCardsRummyView : public MidCardsView {
public:
    using MidCardsView::MidCardsView;

protected:
    Ref<Clip> addAsset() const override;
};

} // namespace kestrova
