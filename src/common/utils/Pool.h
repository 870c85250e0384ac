#pragma once

#include "platform/Ref.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace kestrova {

/// Objects kept for reuse; the last one stored is the first handed out.
template <class T>
class Pool {
public:
    using Hook = std::function<void(T&)>;

    explicit Pool(Hook hook = {}) { setType<T>(std::move(hook)); }

    template <class... Args>
    static Ref<T> construct(Args&&... args) {
        constexpr std::size_t mostArguments = 10;
        if (sizeof...(Args) > mostArguments)
            throw std::length_error("ObjectPool construct function error. too many args:" +
                                    std::to_string(sizeof...(Args)) + " max length is 10");
        return make<T>(std::forward<Args>(args)...);
    }

    /// A stored object, or a new one when there is none.
    Ref<T> getInstance() {
        if (_pool.empty())
            _pool.push_back(_make());
        Ref<T> instance = std::move(_pool.back());
        _pool.pop_back();
        if (onGetInstance)
            onGetInstance(*instance);
        return instance;
    }

    /// Ignores an object that is not of the pool's type.
    void setInstance(Ref<T> instance) {
        if (instance && _accepts(*instance))
            _pool.push_back(std::move(instance));
    }

    const std::type_info& type() const { return *_type; }

    /// Empties the pool, and lets it hold `Kind`s from now on: `T` itself or a class derived from it.
    template <class Kind>
    void setType(Hook hook = {}) {
        _type = &typeid(Kind);
        _make = []() -> Ref<T> { return Pool<Kind>::construct(); };
        _accepts = []([[maybe_unused]] const T& instance) {
            if constexpr (std::is_same_v<Kind, T>)
                return true;
            else
                return dynamic_cast<const Kind*>(&instance) != nullptr;
        };
        onGetInstance = std::move(hook);
        clear();
    }

    void clear() { _pool.clear(); }
    std::size_t length() const { return _pool.size(); }

    /// Runs for every object that is handed out.
    Hook onGetInstance;

private:
    std::vector<Ref<T>> _pool;
    const std::type_info* _type = nullptr;
    Ref<T> (*_make)() = nullptr;
    bool (*_accepts)(const T&) = nullptr;
};

} // namespace kestrova
