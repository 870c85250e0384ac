#pragma once

#include "platform/time/ManualClock.h"

namespace kestrova {

/// Lets real sockets work, while the clock stands still, until the condition holds; false when the real time is up.
[[nodiscard]] bool waitUntil(ManualClock& clock, const std::function<bool()>& condition,
                             std::chrono::milliseconds realTime = 10s);

} // namespace kestrova
