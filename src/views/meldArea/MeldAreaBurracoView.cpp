#include "views/meldArea/MeldAreaBurracoView.h"

#include "platform/display/Clip.h"
#include "views/meldArea/BurracoMeldView.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr double MARGIN = 20;
/// The least room between the two sides.
constexpr double AISLE = 24;
constexpr double MIN_GAP = 2;
constexpr double MAX_SCALE = 1.75;

} // namespace

Ref<MeldView> MeldAreaBurracoView::makeMeldView(const Ref<MeldModel>& meld) {
    return make<BurracoMeldView>(meld, _ctrl);
}

void MeldAreaBurracoView::reArrangeMeldArea() {
    const int columns = std::max(meldPlaceHolder->numChildren(), 1);
    double tallest = Consts::CARD_HEIGHT_SMALL;
    for (const Ref<DisplayObject>& meld : meldPlaceHolder->children())
        tallest = std::max(tallest, meld->ref<BurracoMeldView>()->columnHeight());

    // Columns that overlapped would hide each other's ranks, so a row that is too full shrinks instead.
    const double room = mc->width() - 2 * MARGIN;
    const double tightRow = columns * (Consts::CARD_WIDTH_SMALL + MIN_GAP) + AISLE;
    const double scale = std::min({MAX_SCALE, room / tightRow, (mc->height() - 2 * MARGIN) / tallest});
    meldPlaceHolder->setScale(scale);
    meldPlaceHolder->setPosition({MARGIN, MARGIN});

    const double length = room / scale;
    const double step = std::min(Consts::CARD_WIDTH_SMALL + Consts::MELD_SPREAD_WIDTH, (length - AISLE) / columns);
    int own = 0;
    int others = 0;
    for (const Ref<DisplayObject>& meld : meldPlaceHolder->children())
        meld->setX(meld->ref<BurracoMeldView>()->isOwn() ? own++ * step
                                                         : length - Consts::CARD_WIDTH_SMALL - others++ * step);
}

} // namespace kestrova
