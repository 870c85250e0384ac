#pragma once

#include "controllers/promotion/FunnelBannerView.h"

namespace kestrova {

/// The table's banner of a funnel, centred on any stage and scaled with the table.
class FunnelTableBannerView final : public FunnelBannerView {
public:
    FunnelTableBannerView() : FunnelBannerView("funnelTableBanner") {}
    void onCreated() override;

private:
    void layOut() override;
};

} // namespace kestrova
