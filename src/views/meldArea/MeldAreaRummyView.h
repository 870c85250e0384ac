#pragma once

#include "views/meldArea/MeldAreaView.h"

namespace kestrova {

/// The meld area of the Gin and Rummy games, where melds lie in rows.
class MeldAreaRummyView : public MeldAreaView {
public:
    using MeldAreaView::MeldAreaView;

    void reArrangeMeldArea() override;

protected:
    Ref<MeldView> makeMeldView(const Ref<MeldModel>& meld) override;
};

} // namespace kestrova
