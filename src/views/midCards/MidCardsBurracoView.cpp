/*
 * Shows how many side stocks are taken, after each redraw and when their number changes, and hides
 * the initial melding.
 */
#include "views/midCards/MidCardsBurracoView.h"

#include "models/MidCardsModel.h"
#include "platform/display/Clip.h"
#include "views/table/TableFacts.h"

#include <algorithm>

namespace kestrova {

void MidCardsBurracoView::onCreated() {
    MultiCardsMidCardsView::onCreated();
    listeners.add({this, &MidCardsBurracoView::showSideStock}, *_model, Consts::SIDE_STOCK_SIZE_UPDATE);
}

void MidCardsBurracoView::redraw() {
    MultiCardsMidCardsView::redraw();
    mc->child("initialMelding")->setVisible(false);
    showSideStock();
}

void MidCardsBurracoView::showSideStock() {
    // The clamp keeps the frame between 1 and SIDE_STOCKS + 1. Frames count from 1, so none taken
    // shows frame 1 and one taken frame 2.
    const int taken =
        MidCardsModel::SIDE_STOCKS - std::clamp(_model->burracoSideStock(), 0, MidCardsModel::SIDE_STOCKS);
    if (TableFacts::running())
        mc->clip("sideStock")->gotoAndStop(taken + 1);
}

} // namespace kestrova
