#include "controllers/promotion/FunnelTableBannerView.h"

#include "core/Manager.h"
#include "platform/display/Stage.h"
#include "views/Screen.h"

namespace kestrova {
namespace {

// In design units: at its own size the banner would cover the name of the player seated at the top.
constexpr double BANNER_WIDTH = 800;
/// Just under the header bar.
constexpr double TOP = 132;

} // namespace

void FunnelTableBannerView::onCreated() {
    FunnelBannerView::onCreated();
    _listeners.add({this, &FunnelTableBannerView::layOut}, Manager::stage(), Stage::RESIZE);
}

void FunnelTableBannerView::layOut() {
    const double scale = Screen::fitScale();
    setScale(scale);
    setPosition({(Manager::stage().stageWidth() - BANNER_WIDTH * scale) / 2, TOP * scale});
}

} // namespace kestrova
