#pragma once

#include "common/utils/events/ChangeEvent.h"
#include "platform/events/EventDispatcher.h"

namespace kestrova {

/// Base of the observable models: anyone may listen, and only the model itself raises its changes.
class ModelBase : public EventDispatcher {
public:
    /// Always refused, with `std::logic_error`.
    void dispatchEvent(const Event& event) final;

protected:
    void update(std::string_view property, std::any newValue = {}, std::any oldValue = {}, std::any delta = {},
                std::any data = {});
};

} // namespace kestrova
