#pragma once

#include "controllers/promotion/BannerView.h"

namespace kestrova {

/// The banner under the lobby's rooms.
class LobbyBannerView final : public BannerView {
public:
    LobbyBannerView() : BannerView("lobbyBanner") {}

private:
    static constexpr Point SPOT{250, 700};

    void place(const MarketingMaterial&) override { setPosition(SPOT); }
};

} // namespace kestrova
