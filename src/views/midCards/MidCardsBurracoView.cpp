#include "views/midCards/MidCardsBurracoView.h"

#include "models/MidCardsModel.h"
#include "platform/display/Clip.h"
#include "views/table/TableFacts.h"

#include <algorithm>

namespace kestrova {
namespace {
constexpr int SIDE_STOCKS = 2;
}

void MidCardsBurracoView::onCreated() {
    MultiCardsMidCardsView::onCreated();
    listeners.add({this, &MidCardsBurracoView::showSideStock}, *_midCards, Consts::SIDE_STOCK_SIZE_UPDATE);
}

void MidCardsBurracoView::redraw() {
    MultiCardsMidCardsView::redraw();
    mc->child("initialMelding")->setVisible(false);
    showSideStock();
}

void MidCardsBurracoView::showSideStock() {
    const int taken = SIDE_STOCKS - std::clamp(_midCards->burracoSideStock(), 0, SIDE_STOCKS);
    if (TableFacts::running())
        mc->clip("sideStock")->gotoAndStop(taken + 1);
}

} // namespace kestrova
