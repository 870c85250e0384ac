/*
 * Once the player has acted on one funnel banner, hides both.
 */
#include "controllers/promotion/FunnelBannerView.h"

#include "controllers/promotion/PromotionManager.h"

namespace kestrova {

void FunnelBannerView::onActed() {
    PromotionManager::hideFunnelBanners();
}

} // namespace kestrova
