#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/services/Purchase.h"

namespace kestrova {

/// Google Play's billing service. It raises `StoreReport`s, from the event loop and never inside a call.
class PlayBilling : public EventDispatcher {
public:
    static constexpr char READY[] = "ready";
    static constexpr char INVENTORY_LOADED[] = "inventoryLoaded";
    static constexpr char PURCHASE_SUCCEEDED[] = "purchaseSucceeded";
    static constexpr char PURCHASE_FAILED[] = "purchaseFailed";

    virtual void start(const std::string& publicKey) = 0;
    virtual bool isRunning() const = 0;
    /// Asks for the purchases that the user owns and has not consumed.
    virtual void loadInventory() = 0;
    /// Fails while the user still owns a purchase of the product.
    virtual void buy(const std::string& productId, const std::string& developerPayload) = 0;
    virtual void consume(const std::string& productId) = 0;
};

} // namespace kestrova
