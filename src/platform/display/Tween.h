#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/time/Animation.h"

namespace kestrova {

/// The values at which a tween ends; a property that is left out is not touched.
struct TweenTo {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<Glow> glow;
};

/// Moves `target` from the values that it has when the delay is over. The tween does not keep its target alive.
Handle tween(DisplayObject& target, const TweenTo& to, const Timing& timing, Callback onComplete = {});

} // namespace kestrova
