#pragma once

#include "controllers/promotion/BannerView.h"

namespace kestrova {

/// The table's banner of a funnel, which goes once the player has acted on the funnel.
class FunnelTableBannerView final : public BannerView {
public:
    FunnelTableBannerView() : BannerView("funnelTableBanner") {}

    void onCreated() override;

private:
    void place(const MarketingMaterial& material) override;
    void onActed() override;
    void centre();
};

} // namespace kestrova
