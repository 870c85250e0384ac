/*
 * Closes the public way of raising events on a model and leaves `update()`, which wraps a change
 * in a `ChangeEvent`, for derived classes.
 */
#include "common/models/ModelBase.h"

#include <stdexcept>

namespace kestrova {

void ModelBase::dispatchEvent(const Event& /*event*/) {
    throw std::logic_error("illegal model update request.(ModelBase:dispatchEvent)");
}

void ModelBase::update(std::string_view property, std::any newValue, std::any oldValue, std::any delta, std::any data) {
    // The qualified name bypasses the override above, which would throw.
    EventDispatcher::dispatchEvent(
        ChangeEvent{property, std::move(newValue), std::move(oldValue), std::move(delta), std::move(data)});
}

} // namespace kestrova
