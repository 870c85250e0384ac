#pragma once

#include "platform/Ref.h"

#include <vector>

namespace kestrova {

/// Objects kept for reuse; the last one stored is the first handed out.
template <class T>
class Pool {
public:
    template <class... Args>
    static Ref<T> construct(Args&&... args) {
        return make<T>(std::forward<Args>(args)...);
    }

    /// A stored object, or a new one when there is none.
    Ref<T> getInstance() {
        if (_pool.empty())
            _pool.push_back(construct());
        Ref<T> instance = std::move(_pool.back());
        _pool.pop_back();
        if (onGetInstance)
            onGetInstance(*instance);
        return instance;
    }

    void setInstance(Ref<T> instance) {
        if (instance)
            _pool.push_back(std::move(instance));
    }

    void clear() { _pool.clear(); }
    std::size_t length() const { return _pool.size(); }

    /// Runs for every object that is handed out.
    std::function<void(T&)> onGetInstance;

private:
    std::vector<Ref<T>> _pool;
};

} // namespace kestrova
