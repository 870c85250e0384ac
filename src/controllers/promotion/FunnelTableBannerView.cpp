#include "controllers/promotion/FunnelTableBannerView.h"

#include "controllers/promotion/PromotionManager.h"
#include "core/Manager.h"
#include "platform/display/Stage.h"

namespace kestrova {
namespace {

// In screen pixels.
constexpr double BANNER_WIDTH = 800;
constexpr double TOP = 112;

} // namespace

void FunnelTableBannerView::onCreated() {
    BannerView::onCreated();
    _listeners.add({this, &FunnelTableBannerView::centre}, Manager::stage(), Stage::RESIZE);
}

void FunnelTableBannerView::place(const MarketingMaterial&) {
    centre();
    setY(TOP);
}

void FunnelTableBannerView::onActed() {
    PromotionManager::hideFunnelBanners();
}

void FunnelTableBannerView::centre() {
    setX((Manager::stage().stageWidth() - BANNER_WIDTH) / 2);
}

} // namespace kestrova
