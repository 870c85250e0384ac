#pragma once

#include "common/utils/events/ListenerGroup.h"
#include "platform/display/Container.h"

namespace kestrova {

class MarketingMaterial;

/// Base of the four banner holders: it shows a material until another replaces it, and runs its action when tapped.
class BannerView : public Container {
public:
    void onCreated() override;

    void showBanner(Ref<MarketingMaterial> material);
    /// A three-offer has ended, however it did: the banner is as before, and takes taps again.
    void threeOferCallback();

protected:
    explicit BannerView(std::string_view holderName) { name = holderName; }

    /// Prepares the holder for a material that it is about to show.
    virtual void place(const MarketingMaterial& material) = 0;
    /// Runs once the player has acted on the material: at the tap, or when a three-offer is answered.
    virtual void onActed() {}

    ListenerGroup _listeners;

private:
    void onTap();

    Ref<MarketingMaterial> _material;
    bool _offerRunning = false;
    /// How many offers have been opened here, so that each callback knows its own.
    int _offers = 0;
};

} // namespace kestrova
