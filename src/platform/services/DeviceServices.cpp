/*
 * Builds a full set of device services, either inert or pretending, so that callers can use each
 * service without a null check. The inert classes show their absence in different ways: some
 * through a query that stays false, the App Store through a failure report, the others not at all.
 */
#include "platform/services/DeviceServices.h"

#include "platform/services/standIns/StandInAppStore.h"
#include "platform/services/standIns/StandInAttribution.h"
#include "platform/services/standIns/StandInHostPage.h"
#include "platform/services/standIns/StandInPlayBilling.h"
#include "platform/services/standIns/StandInSocialNetwork.h"

namespace kestrova {
namespace {

class NoAttribution final : public Attribution {
public:
    void start(const std::string&, const std::string&) override {}
    void reportLaunch() override {}
    void setUserId(const std::string&) override {}
    void reportEvent(const std::string&, const std::string&) override {}
};

// `isSupported` is the only sign of absence. `authenticate` raises no `LOGIN_FAILED`, so a caller
// that skips the check and waits for an event waits for ever.
class NoSocialNetwork final : public SocialNetwork {
public:
    bool isSupported() const override { return false; }
    void initialise(const std::string&) override {}
    bool isAuthenticated() const override { return false; }
    void authenticate(const std::string&) override {}
    void logout() override {}
    // The empty handle stands for no request: neither the callback nor `REQUEST_FAILED` follows.
    Handle requestProfile(std::function<void(const SocialProfile&)>) override { return {}; }
};

class NoHostPage final : public HostPage {
public:
    void call(const std::string&, const std::vector<PageValue>&) override {}
    void addCallback(const std::string&, PageCallback) override {}
};

// `isRunning` stays false even after `start`, and no `READY` is raised. A purchase gets no report
// either, so callers have to ask first.
class NoPlayBilling final : public PlayBilling {
public:
    void start(const std::string&) override {}
    bool isRunning() const override { return false; }
    void loadInventory() override {}
    void buy(const std::string&, const std::string&) override {}
    void consume(const std::string&) override {}
};

/// Nobody asks the App Store whether it is there, so it says so by failing each purchase.
class NoAppStore final : public AppStore {
public:
    void enableManualFinishing() override {}
    void restoreTransactions() override {}
    // Goes through `StoreReports`, as the interface promises that no report is raised inside a
    // call.
    void buy(const std::string&, int) override { _reports.raiseFailure(PURCHASE_FAILED, "unavailable"); }
    void finishTransaction(const std::string&) override {}

private:
    // As a member of the derived class it is destroyed before the `EventDispatcher` base that it
    // refers to.
    StoreReports _reports{*this};
};

} // namespace

DeviceServices DeviceServices::unavailable() {
    return {.attribution = std::make_unique<NoAttribution>(),
            .socialNetwork = std::make_unique<NoSocialNetwork>(),
            .hostPage = std::make_unique<NoHostPage>(),
            .playBilling = std::make_unique<NoPlayBilling>(),
            .appStore = std::make_unique<NoAppStore>()};
}

DeviceServices DeviceServices::standIns(const std::string& dataFolder) {
    // The two stores need separate files, because each ledger overwrites its whole file when it
    // saves.
    return {.attribution = std::make_unique<StandInAttribution>(),
            .socialNetwork = std::make_unique<StandInSocialNetwork>(),
            .hostPage = std::make_unique<StandInHostPage>(),
            .playBilling = std::make_unique<StandInPlayBilling>(dataFolder + "/StandInPlayBilling.json"),
            .appStore = std::make_unique<StandInAppStore>(dataFolder + "/StandInAppStore.json")};
}

} // namespace kestrova
