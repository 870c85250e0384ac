#pragma once

#include "controllers/promotion/BannerView.h"

namespace kestrova {

/// The lobby's banner of a funnel, which goes once the player has acted on the funnel.
class FunnelLobbyBannerView final : public BannerView {
public:
    FunnelLobbyBannerView() : BannerView("funnelLobbyBanner") {}

private:
    void place(const MarketingMaterial& material) override;
    void onActed() override;
};

} // namespace kestrova
