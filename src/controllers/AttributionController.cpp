/*
 * Passes launch, user and event reports on to the attribution service. reportOnce uses the shared
 * object store to remember what has been reported, so its limit rests on the stored mark.
 */
#include "controllers/AttributionController.h"

#include "common/Settings.h"
#include "controllers/SharedObjectController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "platform/services/Attribution.h"

namespace kestrova {

void AttributionController::start() {
    const Settings& settings = Manager::settings();
    // Only iOS devices pass an app id; others pass an empty one.
    _service.start(settings.attributionDevKey, Manager::isIosDevice() ? settings.iosAppId : "");
    _service.reportLaunch();
}

void AttributionController::setUserId(int ukey) {
    _service.setUserId(std::to_string(ukey));
}

void AttributionController::reportEvent(const std::string& name, const std::string& value) {
    _service.reportEvent(name, value);
}

void AttributionController::reportOnce(const std::string& name, const std::string& mark) {
    SharedObjectController& store = *Manager::C().sharedObjectController;
    // A mark that was never stored counts as not set.
    if (store.getParam<bool>(mark).value_or(false))
        return;
    reportEvent(name, "0");
    store.saveParam(mark, true);
}

} // namespace kestrova
