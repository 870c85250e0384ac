/*
 * Plays the billing service on top of the ledger, where a product counts as owned from its sale
 * until `consume`; buying it again before that fails as "already owned".
 */
#include "platform/services/standIns/StandInPlayBilling.h"

#include <algorithm>

namespace kestrova {

void StandInPlayBilling::start(const std::string& key) {
    publicKey = key;
    _running = true;
    _reports.raise(READY);
}

void StandInPlayBilling::loadInventory() {
    // The report takes a copy of the list, so a sale or `consume` made before its delivery doesn't
    // show in it.
    _reports.raise(INVENTORY_LOADED, ledger.unsettled());
}

void StandInPlayBilling::buy(const std::string& productId, const std::string& developerPayload) {
    if (refusing || productId.empty())
        _reports.raiseFailure(PURCHASE_FAILED, "refused");
    else if (std::ranges::count(ledger.unsettled(), productId, &Purchase::productId) > 0)
        _reports.raiseFailure(PURCHASE_FAILED, "already owned");
    else
        _reports.raise(PURCHASE_SUCCEEDED, {ledger.sell(productId, developerPayload)});
}

void StandInPlayBilling::consume(const std::string& productId) {
    ledger.settle(&Purchase::productId, productId);
}

} // namespace kestrova
