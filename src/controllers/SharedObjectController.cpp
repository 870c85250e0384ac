/*
 * Keeps values in one JSON store under the data folder, with the scope folded into each key.
 */
#include "controllers/SharedObjectController.h"

#include "common/utils/KSTrace.h"
#include "models/PlayerModel.h"

namespace kestrova {

SharedObjectController::SharedObjectController(const std::string& dataFolder, Ref<const PlayerModel> user)
    : _store(dataFolder + "/RummyData.json"), _user(std::move(user)) {}

void SharedObjectController::saveParam(std::string_view name, StoredValue value, StoreScope scope) {
    if (!_store.set(keyOf(name, scope), std::move(value)))
        KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "cannot save", name);
}

// With external id "42", "userSound" becomes "userSound_42" in user scope and stays "userSound" in
// device scope. The id is read at each call.
std::string SharedObjectController::keyOf(std::string_view name, StoreScope scope) const {
    return scope == StoreScope::user ? std::string{name} + '_' + _user->extUserId : std::string{name};
}

} // namespace kestrova
