#pragma once

#include "platform/events/Event.h"

#include <any>

namespace kestrova {

/// A change of a model, named by its type. Each model says what the values of its changes are.
struct ChangeEvent : Event {
    explicit ChangeEvent(std::string_view name, std::any now = {}, std::any before = {}, std::any amount = {},
                         std::any extra = {})
        : Event(name), newValue(std::move(now)), oldValue(std::move(before)), delta(std::move(amount)),
          data(std::move(extra)) {}

    /// The values as the type that the model gave them; asking for another type throws.
    template <class T>
    T newAs() const {
        return std::any_cast<T>(newValue);
    }
    template <class T>
    T oldAs() const {
        return std::any_cast<T>(oldValue);
    }

    std::any newValue;
    std::any oldValue;
    std::any delta;
    std::any data;
};

} // namespace kestrova
