#pragma once

#include "platform/events/Event.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>

namespace kestrova {

/// What an event is delivered to: a member function, written `{this, &View::onTap}`, or a lambda. Either takes the
/// event or nothing; a member function may name the kind of event that it expects.
///
/// Listeners of the same member function of the same object are equal, so they can be found again. A lambda equals
/// only its copies.
class Listener {
public:
    template <class Object, class Owner, class Result>
    Listener(Object* object, Result (Owner::*method)())
        : Listener(static_cast<Owner*>(object), method, [=](const Event&) { (object->*method)(); }) {}

    template <class Object, class Owner, class Result, std::derived_from<Event> Kind>
    Listener(Object* object, Result (Owner::*method)(const Kind&))
        : Listener(static_cast<Owner*>(object), method,
                   [=](const Event& event) { (object->*method)(dynamic_cast<const Kind&>(event)); }) {}

    template <std::invocable<const Event&> Function>
    Listener(Function function) : _call(std::move(function)), _serial(++_lastSerial) {}

    template <std::invocable<> Function>
    Listener(Function function)
        : _call([call = std::move(function)](const Event&) mutable { call(); }), _serial(++_lastSerial) {}

    void deliver(const Event& event) const { _call(event); }

    bool operator==(const Listener& other) const {
        return _serial == other._serial && _object == other._object && _method == other._method;
    }

private:
    using Call = std::function<void(const Event&)>;

    template <class Method>
    Listener(const void* object, Method method, Call call) : _call(std::move(call)), _object(object) {
        static_assert(sizeof method <= sizeof _method);
        std::memcpy(_method.data(), &method, sizeof method);
    }

    Call _call;
    const void* _object = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _method{};
    std::size_t _serial = 0;
    static inline std::size_t _lastSerial = 0;
};

} // namespace kestrova
