#pragma once

#include "controllers/promotion/BannerView.h"

namespace kestrova {

/// Base of a funnel's two banners. They hang under the header, and go once the player has acted on the funnel.
class FunnelBannerView : public BannerView {
public:
    void onCreated() override;

protected:
    using BannerView::BannerView;

private:
    void place(const MarketingMaterial&) override { layOut(); }
    void onActed() override;
    void layOut();
};

} // namespace kestrova
