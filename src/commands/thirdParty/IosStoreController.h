#pragma once

#include "commands/thirdParty/StoreController.h"

namespace kestrova {

class AppStore;

/// Purchases through the App Store, each of which is reported to the server as it arrives.
class IosStoreController final : public StoreController {
public:
    IosStoreController();

    void initStore() override;
    void getBoughtStoreItems() override;
    void consumeBoughtItems() override {}
    void consumeItem(const Purchase& purchase) override;
    void purchaseComplete(const StoreReport& report) override;
    void purchaseRestored(const StoreReport& report) override;

    void productsLoaded();
    void purchaseCancelled();

private:
    void startPurchase(const std::string& productId, const std::string& packageId) override;
    UrlVariables::value_type ownPackage(const Purchase& purchase) const override;
    UrlVariables proofOf(const Purchase& purchase) const override;

    AppStore& _store;
};

} // namespace kestrova
