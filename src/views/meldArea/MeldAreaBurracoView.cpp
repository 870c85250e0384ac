#include "views/meldArea/MeldAreaBurracoView.h"

#include "platform/display/Clip.h"
#include "views/meldArea/BurracoMeldView.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr double MARGIN = 20;
/// The room that the columns share, and where the opponent's first one stands while all fit into it.
constexpr double SHARED_LENGTH = 520;
constexpr double FAR_COLUMN = 530;
constexpr double MIN_GAP = 2;
/// At this scale a column is as high as the area.
constexpr double MAX_SCALE = 1.75;

} // namespace

Ref<MeldView> MeldAreaBurracoView::makeMeldView(const Ref<MeldModel>& meld) {
    return make<BurracoMeldView>(meld, _ctrl);
}

void MeldAreaBurracoView::reArrangeMeldArea() {
    const int gaps = std::max(meldPlaceHolder->numChildren() - 1, 1);
    const double gap = std::clamp(SHARED_LENGTH / gaps - Consts::CARD_WIDTH_SMALL, MIN_GAP, Consts::MELD_SPREAD_WIDTH);
    const double step = Consts::CARD_WIDTH_SMALL + gap;
    // Columns that overlapped would hide each other's ranks, so a row that is too full grows instead.
    const double farColumn = std::max(FAR_COLUMN, gaps * step + FAR_COLUMN - SHARED_LENGTH);

    int own = 0;
    int others = 0;
    for (const Ref<DisplayObject>& meld : meldPlaceHolder->children())
        meld->setX(meld->ref<BurracoMeldView>()->isOwn() ? own++ * step : farColumn - others++ * step);

    const double length = farColumn + Consts::CARD_WIDTH_SMALL;
    const double scale = std::min(MAX_SCALE, (mc->width() - 2 * MARGIN) / length);
    meldPlaceHolder->setScale(scale);
    meldPlaceHolder->setPosition({(mc->width() - length * scale) / 2, MARGIN});
}

} // namespace kestrova
