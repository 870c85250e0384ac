#pragma once

#include "views/meldArea/MeldAreaView.h"

namespace kestrova {

/// The meld area of Burraco and Canasta: columns, the user's from the left and the others from the right.
class MeldAreaBurracoView : public MeldAreaView {
public:
    using MeldAreaView::MeldAreaView;

    void reArrangeMeldArea() override;

protected:
    Ref<MeldView> makeMeldView(const Ref<MeldModel>& meld) override;
};

} // namespace kestrova
