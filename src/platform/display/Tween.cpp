/*
 * Runs a tween as a step function for animate(): each call interpolates from the start values to
 * the end values and writes the result through the object's setters. The function holds the target
 * weakly and does nothing once it is gone.
 */
#include "platform/display/Tween.h"

#include <cmath>

namespace kestrova {
namespace {

// Follows the field order of TweenTo and fills every field, so blend() can dereference any start
// value.
TweenTo valuesOf(const DisplayObject& object) {
    return {object.x(), object.y(), object.scaleX(), object.scaleY(), object.rotation(), object.alpha(), object.glow()};
}

Glow between(const Glow& from, const Glow& to, double progress) {
    // A glow that fades out keeps its colour and strength.
    Glow glow = to.alpha > 0 ? to : from;
    // From 0.8 to 0 at progress 0.25, the alpha is 0.6.
    glow.alpha = std::lerp(from.alpha, to.alpha, progress);
    glow.blur = std::lerp(from.blur, to.blur, progress);
    return glow;
}

void blend(DisplayObject& object, const TweenTo& from, const TweenTo& to, double progress) {
    const auto step = [&](std::optional<double> TweenTo::*property, void (DisplayObject::*set)(double)) {
        if (to.*property)
            (object.*set)(std::lerp(*(from.*property), *(to.*property), progress));
    };
    step(&TweenTo::x, &DisplayObject::setX);
    step(&TweenTo::y, &DisplayObject::setY);
    step(&TweenTo::scaleX, &DisplayObject::setScaleX);
    step(&TweenTo::scaleY, &DisplayObject::setScaleY);
    step(&TweenTo::rotation, &DisplayObject::setRotation);
    step(&TweenTo::alpha, &DisplayObject::setAlpha);
    if (to.glow)
        object.setGlow(between(*from.glow, *to.glow, progress));
}

} // namespace

Handle tween(DisplayObject& target, const TweenTo& to, const Timing& timing, Callback onComplete) {
    auto step = [weak = std::weak_ptr{target.ref()}, to, from = std::optional<TweenTo>{}](double progress) mutable {
        if (const Ref<DisplayObject> object = weak.lock()) {
            // The first step fixes the start values; reading them anew at each step would add
            // progress to progress.
            if (!from)
                from = valuesOf(*object);
            blend(*object, *from, to, progress);
        }
    };
    return animate(timing, std::move(step), std::move(onComplete));
}

} // namespace kestrova
