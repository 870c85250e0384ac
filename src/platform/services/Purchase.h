#pragma once

#include "platform/events/Event.h"

#include <string>
#include <vector>

namespace kestrova {

/// A paid purchase, which its store keeps until the client settles it.
struct Purchase {
    /// What tells one purchase from another. Google Play leaves the order id of some purchases empty.
    std::string identity() const { return transactionId.empty() ? data : transactionId; }

    std::string productId;
    /// Google Play's order id, or the App Store's transaction id.
    std::string transactionId;

    // Google Play only.
    std::string developerPayload;
    std::string signature;
    /// The purchase as the store wrote and signed it, a JSON text.
    std::string data;

    // The App Store only.
    std::string receipt;
};

/// What a store raises: the purchases that the report is about, or the id of an error.
struct StoreReport : Event {
    using Event::Event;

    std::vector<Purchase> purchases;
    std::string errorId;
};

} // namespace kestrova
