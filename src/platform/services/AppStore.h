#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/services/Purchase.h"

namespace kestrova {

/// The App Store's in-app purchases. It raises `StoreReport`s, from the event loop and never inside a call.
class AppStore : public EventDispatcher {
public:
    static constexpr char PRODUCTS_LOADED[] = "productsLoaded";
    static constexpr char TRANSACTIONS_RESTORED[] = "transactionsRestored";
    static constexpr char PURCHASE_SUCCEEDED[] = "purchaseSucceeded";
    static constexpr char PURCHASE_CANCELLED[] = "purchaseCancelled";
    static constexpr char PURCHASE_FAILED[] = "purchaseFailed";

    /// From now on a completed transaction stays open until `finishTransaction`.
    virtual void enableManualFinishing() = 0;
    /// Has each open transaction reported again as a purchase that succeeded.
    virtual void restoreTransactions() = 0;
    virtual void buy(const std::string& productId, int quantity) = 0;
    virtual void finishTransaction(const std::string& transactionId) = 0;
};

} // namespace kestrova
