#include "controllers/promotion/FunnelBannerView.h"

#include "controllers/promotion/PromotionManager.h"
#include "core/Manager.h"
#include "platform/display/Stage.h"
#include "views/Screen.h"

namespace kestrova {
namespace {

// In design units: a place in pixels would lie under the header on one screen and on the melds on another.
constexpr double BANNER_WIDTH = 800;
constexpr double TOP = 132;

} // namespace

void FunnelBannerView::onCreated() {
    BannerView::onCreated();
    _listeners.add({this, &FunnelBannerView::layOut}, Manager::stage(), Stage::RESIZE);
}

void FunnelBannerView::onActed() {
    PromotionManager::hideFunnelBanners();
}

void FunnelBannerView::layOut() {
    const double scale = Screen::fitScale();
    setScale(scale);
    setPosition({(Manager::stage().stageWidth() - BANNER_WIDTH * scale) / 2, TOP * scale});
}

} // namespace kestrova
