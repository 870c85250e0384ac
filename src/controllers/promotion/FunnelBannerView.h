#pragma once

#include "controllers/promotion/BannerView.h"

namespace kestrova {

/// Base of a funnel's two banners. They hang under the header, and go once the player has acted on the funnel.
class FunnelBannerView : public BannerView {
protected:
    using BannerView::BannerView;

    /// Places the holder in its screen, whose coordinates are the stage's pixels.
    virtual void layOut() = 0;

private:
    void place(const MarketingMaterial&) override { layOut(); }
    void onActed() override;
};

} // namespace kestrova
