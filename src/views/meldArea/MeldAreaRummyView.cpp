/*
 * Lays the melds from left to right in rows, and shrinks the whole holder when they need more than
 * three.
 */
#include "views/meldArea/MeldAreaRummyView.h"

#include "views/meldArea/MeldView.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr Point FIRST_ROW{20, 40};
constexpr double ROW_LENGTH = 1430;
constexpr double ROW_STEP = Consts::CARD_HEIGHT_SMALL + Consts::MELD_SPREAD_HEIGHT;
// Three rows: two steps and the height of the last row's cards.
constexpr double ROOM_HEIGHT = 2 * ROW_STEP + Consts::CARD_HEIGHT_SMALL;

} // namespace

Ref<MeldView> MeldAreaRummyView::makeMeldView(const Ref<MeldModel>& meld) {
    return make<MeldView>(meld, _ctrl);
}

void MeldAreaRummyView::reArrangeMeldArea() {
    Point next;
    for (const Ref<DisplayObject>& meld : meldPlaceHolder->children()) {
        // A meld 300 wide at x = 1200 would end at 1500, beyond 1430, so it starts the next row.
        if (next.x + meld->width() > ROW_LENGTH)
            next = {0, next.y + ROW_STEP};
        meld->setPosition(next);
        next.x += meld->width() + Consts::MELD_SPREAD_WIDTH;
    }
    // A fourth row would lie on the piles.
    meldPlaceHolder->setScale(std::min(1.0, ROOM_HEIGHT / (next.y + Consts::CARD_HEIGHT_SMALL)));
    meldPlaceHolder->setPosition(FIRST_ROW);
}

} // namespace kestrova
