#pragma once

#include "platform/services/PlayBilling.h"
#include "platform/services/StoreReports.h"
#include "platform/services/standIns/PurchaseLedger.h"

namespace kestrova {

/// A billing service that sells every product at once and for nothing.
class StandInPlayBilling final : public PlayBilling {
public:
    explicit StandInPlayBilling(std::string ledgerPath) : ledger(std::move(ledgerPath)) {}

    void start(const std::string& key) override;
    bool isRunning() const override { return _running; }
    void loadInventory() override;
    void buy(const std::string& productId, const std::string& developerPayload) override;
    void consume(const std::string& productId) override;

    /// Makes purchases fail.
    bool refusing = false;
    std::string publicKey;
    PurchaseLedger ledger;

private:
    bool _running = false;
    StoreReports _reports{*this};
};

} // namespace kestrova
