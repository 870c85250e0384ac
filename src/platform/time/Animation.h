#pragma once

#include "platform/time/Clock.h"

namespace kestrova {

enum class Ease { linear, quadIn, quadOut, quadInOut, cubicOut, backOut };

/// The eased value of a fraction of time from 0 to 1.
double eased(Ease ease, double fraction);

struct Timing {
    Millis duration{};
    Millis delay{};
    Ease ease = Ease::quadOut;
};

/// After the delay, calls `step` on every frame with the eased progress, the last time with 1, then `onComplete`.
Handle animate(const Timing& timing, std::function<void(double progress)> step, Callback onComplete = {});

} // namespace kestrova
