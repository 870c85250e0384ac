/*
 * Declares the Google Play side of the shared StoreController, overriding the steps that differ
 * there: subscribing, queueing, settling, and naming and proving a purchase to the server.
 */
#pragma once

#include "commands/thirdParty/StoreController.h"

namespace kestrova {

class PlayBilling;

/// Purchases through Google Play, which are reported to the server one after another.
class AndroidStoreController final : public StoreController {
public:
    AndroidStoreController();

    void initStore() override;
    void getBoughtStoreItems() override;
    void consumeBoughtItems() override;
    void consumeItem(const Purchase& purchase) override;
    void purchaseComplete(const StoreReport& report) override;
    void purchaseRestored(const StoreReport& report) override;

private:
    void startPurchase(const std::string& productId, const std::string& packageId) override;
    UrlVariables::value_type ownPackage(const Purchase& purchase) const override;
    UrlVariables proofOf(const Purchase& purchase) const override;

    // Bound in the constructor, so the billing service must exist before this object and outlive
    // it.
    PlayBilling& _store;
};

} // namespace kestrova
