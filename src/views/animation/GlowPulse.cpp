/*
 * Plays a pulsing glow by turning linear progress into a brightness level.
 */
#include "views/animation/GlowPulse.h"

#include "platform/display/DisplayObject.h"
#include "platform/time/Animation.h"

namespace kestrova {
namespace {

/// Up and down, three times.
constexpr int STEPS = 6;
constexpr Millis STEP_TIME = 300ms;
constexpr Glow BRIGHTEST{.alpha = 1, .blur = 30, .strength = 2};

// Odd steps fade out. At progress 0.25, 1.5 steps have passed: step 1 is half done, quadOut makes
// that 0.75, and the level is 0.25. The min keeps progress 1 in step 5.
Glow glowAt(double progress) {
    const int step = std::min(static_cast<int>(progress * STEPS), STEPS - 1);
    const double done = eased(Ease::quadOut, progress * STEPS - step);
    const double level = step % 2 == 0 ? done : 1 - done;
    return {.alpha = BRIGHTEST.alpha * level, .blur = BRIGHTEST.blur * level, .strength = BRIGHTEST.strength};
}

} // namespace

Handle pulseGlow(DisplayObject& target, Callback onComplete) {
    // A target destroyed midway is skipped.
    const auto step = [weak = std::weak_ptr{target.ref()}](double progress) {
        if (const auto object = weak.lock())
            object->setGlow(glowAt(progress));
    };
    return animate({.duration = STEPS * STEP_TIME, .ease = Ease::linear}, step, std::move(onComplete));
}

} // namespace kestrova
