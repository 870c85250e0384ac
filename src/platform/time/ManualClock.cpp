#include "platform/time/ManualClock.h"

#include <algorithm>

namespace kestrova {

void ManualClock::advance(Millis time) {
    // Frame periods are not whole milliseconds; rounding must not put off what is due exactly at the end.
    constexpr Millis rounding{1e-6};
    const Millis end = _now + time;
    for (auto due = nextDue(); due && *due <= end + rounding; due = nextDue()) {
        _now = std::max(_now, *due);
        runNext();
    }
    _now = std::max(_now, end);
}

} // namespace kestrova
