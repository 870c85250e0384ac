#pragma once

#include <string>

/// One counter for ids that must differ within a run; each read gives the next value.
namespace kestrova::Unique {

inline int number() {
    static int next = 0;
    return next++;
}

inline std::string string() {
    return std::to_string(number());
}

} // namespace kestrova::Unique
