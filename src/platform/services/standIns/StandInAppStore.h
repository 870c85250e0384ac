#pragma once

#include "platform/services/AppStore.h"
#include "platform/services/StoreReports.h"
#include "platform/services/standIns/PurchaseLedger.h"

namespace kestrova {

/// An App Store that sells every product at once and for nothing.
class StandInAppStore final : public AppStore {
public:
    explicit StandInAppStore(std::string ledgerPath) : ledger(std::move(ledgerPath)) {}

    void enableManualFinishing() override { _manualFinishing = true; }
    void restoreTransactions() override;
    void buy(const std::string& productId, int quantity) override;
    void finishTransaction(const std::string& transactionId) override;

    /// Makes the user cancel purchases.
    bool refusing = false;
    PurchaseLedger ledger;

private:
    bool _manualFinishing = false;
    StoreReports _reports{*this};
};

} // namespace kestrova
