#pragma once

#include "common/utils/Str.h"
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

    void setTo(Action func, Stored... stored) {
        action = std::move(func);
        args = {std::move(stored)...};
        scope.reset();
        id.clear();
    }

    /// Calls the function with the given values followed by the stored arguments.
    template <class... Values>
    Result bind(Values&&... values) const {
        const auto call = [&](const Stored&... stored) { return action(std::forward<Values>(values)..., stored...); };
        return action ? std::apply(call, args) : Result();
    }
    /// Stops listening first, and keeps the function.
    template <class... Values>
    Result bindOnce(Values&&... values) {
        subscription.cancel();
        return bind(std::forward<Values>(values)...);
    }

    /// Calls the function with the stored arguments alone.
    Result execute(const auto&... /*ignored*/) const { return bind(); }
    /// Stops listening first, and forgets everything as it calls the function.
    Result executeOnce(const auto&... /*ignored*/) { return std::exchange(*this, {}).bindOnce(); }

    Result listen(const Event& /*event*/) { return execute(); }
    Result listenOnce(const Event& /*event*/) { return executeOnce(); }

    std::string toString() const {
        const auto texts =
            std::apply([](const auto&... arg) { return std::vector<std::string>{Str::of(arg)...}; }, args);
        return "[FunctionObject  id=" + id + " action=" + (action ? "function" : "null") +
               " scope=" + (scope ? "object" : "null") + " args=" + Str::separated(texts, ",") + ']';
    }

    Action action;
    /// The object that `action` works on, kept alive as long as the action is.
    Ref<void> scope;
    std::tuple<Stored...> args;
    std::string id;
    /// The subscription through which this object listens, if it does.
    Handle subscription;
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
