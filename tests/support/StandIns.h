#pragma once

#include "core/Manager.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/standIns/StandInAppStore.h"
#include "platform/services/standIns/StandInAttribution.h"
#include "platform/services/standIns/StandInHostPage.h"
#include "platform/services/standIns/StandInPlayBilling.h"
#include "platform/services/standIns/StandInSocialNetwork.h"

/// The device services of the running client, as the stand-ins that they are in a test.
namespace kestrova::StandIns {

inline StandInAttribution& attribution() {
    return dynamic_cast<StandInAttribution&>(*Manager::services().attribution);
}

inline StandInSocialNetwork& socialNetwork() {
    return dynamic_cast<StandInSocialNetwork&>(*Manager::services().socialNetwork);
}

inline StandInHostPage& hostPage() {
    return dynamic_cast<StandInHostPage&>(*Manager::services().hostPage);
}

inline StandInPlayBilling& playBilling() {
    return dynamic_cast<StandInPlayBilling&>(*Manager::services().playBilling);
}

inline StandInAppStore& appStore() {
    return dynamic_cast<StandInAppStore&>(*Manager::services().appStore);
}

/// The page functions called so far.
inline std::vector<std::string> pageCalls() {
    std::vector<std::string> functions;
    for (const StandInHostPage::Call& call : hostPage().calls)
        functions.push_back(call.function);
    return functions;
}

/// Of the store that this platform buys from.
inline PurchaseLedger& ledger() {
    return Manager::isIosDevice() ? appStore().ledger : playBilling().ledger;
}

} // namespace kestrova::StandIns
