/*
 * Sells through the ledger and answers by posted reports; a sale stays in the ledger until it is
 * finished.
 */
#include "platform/services/standIns/StandInAppStore.h"

namespace kestrova {

void StandInAppStore::restoreTransactions() {
    // One report for each purchase, then the closing one, which comes alone if the ledger is
    // empty.
    for (const Purchase& purchase : ledger.unsettled())
        _reports.raise(PURCHASE_SUCCEEDED, {purchase});
    _reports.raise(TRANSACTIONS_RESTORED);
}

void StandInAppStore::buy(const std::string& productId, int quantity) {
    if (productId.empty() || quantity != 1)
        return _reports.raiseFailure(PURCHASE_FAILED, "invalid product");
    if (refusing)
        return _reports.raise(PURCHASE_CANCELLED);

    // A copy, because finishing erases the ledger's entry before the report is made.
    const Purchase purchase = ledger.sell(productId);
    if (!_manualFinishing)
        finishTransaction(purchase.transactionId);
    _reports.raise(PURCHASE_SUCCEEDED, {purchase});
}

void StandInAppStore::finishTransaction(const std::string& transactionId) {
    ledger.settle(&Purchase::transactionId, transactionId);
}

} // namespace kestrova
