#include "views/meldArea/MeldAreaBurracoView.h"

#include "platform/display/Clip.h"
#include "views/meldArea/BurracoMeldView.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr Point PLACE{20, 20};
/// The columns fit between 0 and this, plus one column's width, with gaps of up to `MELD_SPREAD_WIDTH`.
constexpr double ROW_LENGTH = 520;
/// Where the first of the others' melds starts, beyond the last place of the row.
constexpr double OTHERS_OFFSET = 10;

} // namespace

Ref<MeldView> MeldAreaBurracoView::makeMeldView(const Ref<MeldModel>& meld) {
    return make<BurracoMeldView>(meld, _ctrl);
}

void MeldAreaBurracoView::reArrangeMeldArea() {
    meldPlaceHolder->setPosition(PLACE);
    const int count = meldPlaceHolder->numChildren();
    const int spaces = std::max(count - 1, 1);
    // Overlapping columns would hide each other's suits and then ranks, so a row of more melds than fit side by side
    // takes more of the area, as far as its right edge, before they overlap.
    const double widest = mc->width() - 2 * PLACE.x - Consts::CARD_WIDTH_SMALL - OTHERS_OFFSET;
    const double length = std::clamp(spaces * Consts::CARD_WIDTH_SMALL, ROW_LENGTH, std::max(widest, ROW_LENGTH));
    const double gap = std::min(Consts::MELD_SPREAD_WIDTH, (length - spaces * Consts::CARD_WIDTH_SMALL) / spaces);
    double own = 0;
    double others = length + OTHERS_OFFSET;
    for (const Ref<DisplayObject>& meld : meldPlaceHolder->children()) {
        const double step = meld->width() + gap;
        if (meld->ref<BurracoMeldView>()->isOwn()) {
            meld->setX(own);
            own += step;
        } else {
            meld->setX(others);
            others -= step;
        }
    }
}

} // namespace kestrova
