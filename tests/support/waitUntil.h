#pragma once

#include "platform/time/ManualClock.h"

namespace kestrova {

/// Lets real sockets work, while the clock stands still, until the condition holds; false after ten real seconds.
[[nodiscard]] bool waitUntil(ManualClock& clock, const std::function<bool()>& condition);

} // namespace kestrova
