#pragma once

#include "controllers/promotion/FunnelBannerView.h"

namespace kestrova {

/// The table's banner of a funnel.
class FunnelTableBannerView final : public FunnelBannerView {
public:
    FunnelTableBannerView() : FunnelBannerView("funnelTableBanner") {}
};

} // namespace kestrova
