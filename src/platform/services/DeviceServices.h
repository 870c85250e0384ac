#pragma once

#include "platform/services/AppStore.h"
#include "platform/services/Attribution.h"
#include "platform/services/HostPage.h"
#include "platform/services/PlayBilling.h"
#include "platform/services/SocialNetwork.h"

#include <memory>

namespace kestrova {

/// The services that only a phone's own libraries can give; none is ever null. See docs/phone-build.md.
struct DeviceServices {
    /// Services that do nothing and say so where they can.
    static DeviceServices unavailable();
    /// Services that pretend, for development. Their stores keep unsettled purchases in `dataFolder`.
    static DeviceServices standIns(const std::string& dataFolder);

    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<SocialNetwork> socialNetwork;
    std::unique_ptr<HostPage> hostPage;
    std::unique_ptr<PlayBilling> playBilling;
    std::unique_ptr<AppStore> appStore;
};

} // namespace kestrova
