#pragma once

#include "controllers/promotion/FunnelBannerView.h"

namespace kestrova {

/// The lobby's banner of a funnel, at the size that the material was made for.
class FunnelLobbyBannerView final : public FunnelBannerView {
public:
    FunnelLobbyBannerView() : FunnelBannerView("funnelLobbyBanner") {}

private:
    void layOut() override;
};

} // namespace kestrova
