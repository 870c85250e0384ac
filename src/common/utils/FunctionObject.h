#pragma once

#include "platform/events/EventDispatcher.h"

#include <tuple>

namespace kestrova {

/// A function together with the last of its arguments. Without a function, every call gives a default result.
template <class Signature, class... Stored>
class FunctionObject {
public:
    using Action = std::function<Signature>;
    using Result = typename Action::result_type;

    FunctionObject() = default;
    explicit FunctionObject(Action func, Stored... stored) : action(std::move(func)), args(std::move(stored)...) {}

    void setTo(Action func, Stored... stored) { *this = FunctionObject{std::move(func), std::move(stored)...}; }

    /// Calls the function with the given values followed by the stored arguments.
    template <class... Values>
    Result bind(Values&&... values) const {
        const auto call = [&](const Stored&... stored) { return action(std::forward<Values>(values)..., stored...); };
        return action ? std::apply(call, args) : Result();
    }

    Result execute() const { return bind(); }
    /// Forgets the function and its arguments as it calls it.
    Result executeOnce() { return std::exchange(*this, {}).execute(); }

    Action action;
    std::tuple<Stored...> args;
    std::string id;
};

/// Calls `func` with the arguments at the next event of the type, and ends the subscription before it does.
template <class Function, class... Args>
Handle listenOnce(EventDispatcher& dispatcher, std::string_view type, Function func, Args... args) {
    struct Once final : Task {
        void onEnd() override { subscription.cancel(); }
        Handle subscription;
    };
    auto once = std::make_shared<Once>();
    once->subscription = dispatcher.addEventListener(type, [task = once.get(), func, args...] {
        task->end();
        func(args...);
    });
    return Handle{std::move(once)};
}

} // namespace kestrova
