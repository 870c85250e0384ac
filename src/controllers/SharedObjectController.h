#pragma once

#include "platform/Ref.h"
#include "platform/storage/KeyValueStore.h"

namespace kestrova {

class PlayerModel;

/// Whose a stored value is. A user's key ends in "_" and the user's external id.
enum class StoreScope { user, device };

/// The few values that the client remembers on the device between runs.
class SharedObjectController {
public:
    SharedObjectController(const std::string& dataFolder, Ref<const PlayerModel> user);

    /// `T` is `std::string`, `bool` or `int`. None when nothing, or a value of another type, is stored.
    template <class T>
    std::optional<T> getParam(std::string_view name, StoreScope scope = StoreScope::user) const {
        const std::optional<StoredValue> value = _store.get(keyOf(name, scope));
        const T* typed = value ? std::get_if<T>(&*value) : nullptr;
        return typed ? std::optional{*typed} : std::nullopt;
    }

    /// Writes to the device at once. When that fails, the value still holds for this run.
    void saveParam(std::string_view name, StoredValue value, StoreScope scope = StoreScope::user);

private:
    std::string keyOf(std::string_view name, StoreScope scope) const;

    KeyValueStore _store;
    Ref<const PlayerModel> _user;
};

} // namespace kestrova
