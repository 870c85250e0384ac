#pragma once

#include "platform/time/Clock.h"

namespace kestrova {

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    Millis now() const override { return _now; }
    std::int64_t unixMillis() const override { return startDate + static_cast<std::int64_t>(_now.count()); }

    /// Lets `time` pass, running every timer and frame tick at its own moment.
    void advance(Millis time);

    /// The date at which the clock started, in milliseconds since 1970.
    std::int64_t startDate = 1'800'000'000'000;

private:
    Millis _now{};
};

} // namespace kestrova
