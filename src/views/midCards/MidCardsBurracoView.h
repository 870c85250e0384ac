#pragma once

#include "views/midCards/MultiCardsMidCardsView.h"

namespace kestrova {

/// The piles of Burraco, with the side stocks that nobody has taken yet.
class MidCardsBurracoView : public MultiCardsMidCardsView {
public:
    using MultiCardsMidCardsView::MultiCardsMidCardsView;
    void onCreated() override;

protected:
    void redraw() override;

private:
    void showSideStock();
};

} // namespace kestrova
