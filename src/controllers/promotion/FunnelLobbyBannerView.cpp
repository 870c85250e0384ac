#include "controllers/promotion/FunnelLobbyBannerView.h"

#include "controllers/promotion/PromotionManager.h"

namespace kestrova {

void FunnelLobbyBannerView::place(const MarketingMaterial&) {
    constexpr Point spot{245, 25};
    setPosition(spot);
}

void FunnelLobbyBannerView::onActed() {
    PromotionManager::hideFunnelBanners();
}

} // namespace kestrova
