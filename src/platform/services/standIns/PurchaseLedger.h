#pragma once

#include "platform/services/Purchase.h"

namespace kestrova {

/// The unsettled purchases of a stand-in store. They are kept in a file, as a real store keeps them across restarts.
class PurchaseLedger {
public:
    explicit PurchaseLedger(std::string path);

    /// Oldest first.
    const std::vector<Purchase>& unsettled() const { return _unsettled; }
    /// Records a new purchase, with made-up proofs for either store.
    Purchase sell(const std::string& productId, const std::string& developerPayload = "");
    /// Forgets the purchases whose `field` has that value.
    void settle(std::string Purchase::*field, const std::string& value);

private:
    void save() const;

    std::string _path;
    std::vector<Purchase> _unsettled;
};

} // namespace kestrova
