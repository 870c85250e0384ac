#pragma once

#include "controllers/promotion/FunnelBannerView.h"

namespace kestrova {

/// The lobby's banner of a funnel.
class FunnelLobbyBannerView final : public FunnelBannerView {
public:
    FunnelLobbyBannerView() : FunnelBannerView("funnelLobbyBanner") {}
};

} // namespace kestrova
