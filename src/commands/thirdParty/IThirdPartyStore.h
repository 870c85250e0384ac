#pragma once

#include "platform/Ref.h"

#include <string>

namespace kestrova {

struct Purchase;
struct StoreReport;

/// Buys chips through the platform's store. The server credits them; a purchase is settled only once it has.
class IThirdPartyStore {
public:
    virtual ~IThirdPartyStore() = default;

    /// Starts the store and subscribes to its reports.
    virtual void initStore() = 0;
    /// Asks the store for the purchases that were made earlier and are not settled.
    virtual void getBoughtStoreItems() = 0;
    /// Reports the oldest waiting purchase to the server, where purchases wait their turn.
    virtual void consumeBoughtItems() = 0;
    /// `offer` is the store's product id, a comma and the service's package id. The callback is held until the next
    /// request, and runs when the purchase does not come about and whenever a reply to a deposit has been read.
    virtual void purchaseOffer(const std::string& offer, Callback callback = {}) = 0;
    /// Settles a purchase at the store.
    virtual void consumeItem(const Purchase& purchase) = 0;

    virtual void purchaseComplete(const StoreReport& report) = 0;
    virtual void purchaseRestored(const StoreReport& report) = 0;
    virtual void purchaseFailed(const StoreReport& report) = 0;
};

} // namespace kestrova
