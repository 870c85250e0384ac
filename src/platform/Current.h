#pragma once

#include <stdexcept>

namespace kestrova {

/// Base of a service of which one exists at a time: it is `current()` from its construction to its destruction.
template <class Service>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool exists() { return _current != nullptr; }

    static Service& current() {
        if (!_current)
            throw std::logic_error("a platform service is used outside its lifetime");
        return static_cast<Service&>(*_current);
    }

protected:
    Current() {
        if (_current)
            throw std::logic_error("a platform service exists twice");
        _current = this;
    }
    ~Current() { _current = nullptr; }

private:
    static inline Current* _current = nullptr;
};

} // namespace kestrova
