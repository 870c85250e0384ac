#include "controllers/promotion/BannerView.h"

#include "common/promotion/MarketingMaterial.h"
#include "controllers/promotion/PromotionManager.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "platform/input/PointerEvent.h"

namespace kestrova {

void BannerView::onCreated() {
    buttonMode = true;
    _listeners.add({this, &BannerView::onTap}, *this, PointerEvent::CLICK);
}

void BannerView::showBanner(Ref<MarketingMaterial> material) {
    threeOferCallback();
    _material = std::move(material);
    removeChildren();
    place(*_material);
    addChild(_material->image);
}

void BannerView::threeOferCallback() {
    if (std::exchange(_offerRunning, false))
        _material->threeOffer.close();
}

void BannerView::onTap() {
    const Ref<MarketingMaterial> material = _material;
    if (!material || _offerRunning)
        return;

    _offerRunning = material->isThreeOfferType();
    // The store calls back at every deposit reply until the next purchase: a late one must not end a later offer.
    const Callback endOffer = [held = std::weak_ptr{ref<BannerView>()}, offer = ++_offers] {
        if (const Ref<BannerView> banner = held.lock(); banner && banner->_offers == offer)
            banner->threeOferCallback();
    };
    // A three-offer has been acted on only once it is answered, and until then it must stay to be answered.
    const Callback acted = [held = std::weak_ptr{ref<BannerView>()}] {
        if (const Ref<BannerView> banner = held.lock())
            banner->onActed();
    };
    Manager::C().promotionManager->executeTapped(*material, _offerRunning ? endOffer : Callback{}, acted);
}

} // namespace kestrova
