#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace kestrova {

/// How display objects and observable models are held.
template <class T>
using Ref = std::shared_ptr<T>;

using Callback = std::function<void()>;

/// Runs a callback that may be absent. It runs as a copy, so it may replace or drop the original.
inline void callIfSet(Callback callback) { // NOLINT(performance-unnecessary-value-param)
    if (callback)
        callback();
}

/// Makes a shared object and then runs its `onCreated()`, if it has one: the place for the building steps that a
/// constructor cannot take, because they call virtual functions or hand out a reference to the object.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (requires { object->onCreated(); })
        object->onCreated();
    return object;
}

} // namespace kestrova
