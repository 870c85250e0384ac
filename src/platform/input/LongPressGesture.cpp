/*
 * Drives a small state machine from the stage's touch events: a timer started by the press leads
 * to began, moves then give changed, and the lift gives ended.
 */
#include "platform/input/LongPressGesture.h"

#include "platform/display/Stage.h"

#include <cmath>

namespace kestrova {
namespace {

/// How far a resting finger may wander, as a share of the stage's height.
constexpr double TOLERANCE = 0.015;

} // namespace

LongPressGesture::LongPressGesture(Stage& stage) : _stage(stage) {
    _subscriptions.add(stage.addEventListener(PointerEvent::TOUCH_BEGIN, {this, &LongPressGesture::onPress}));
    _subscriptions.add(stage.addEventListener(PointerEvent::TOUCH_MOVE, {this, &LongPressGesture::onMove}));
    _subscriptions.add(stage.addEventListener(PointerEvent::TOUCH_END, {this, &LongPressGesture::onRelease}));
}

void LongPressGesture::reset() {
    // Without this, the timer of an abandoned press could still enter began. No event is raised
    // for the return to possible.
    _holding.cancel();
    _state = State::possible;
}

void LongPressGesture::onPress(const PointerEvent& event) {
    reset();
    _origin = _location = event.stagePoint;
    _holding = after(minPressDuration, [this] { enter(State::began); });
}

void LongPressGesture::onMove(const PointerEvent& event) {
    _location = event.stagePoint;
    // Wandering matters only before recognition. On a stage 1000 high the limit is 15, so a move
    // by (12, 12), about 17 away, gives the press up.
    if (recognised())
        enter(State::changed);
    else if (const Point moved = _location - _origin; std::hypot(moved.x, moved.y) > TOLERANCE * _stage.stageHeight())
        reset();
}

void LongPressGesture::onRelease() {
    if (recognised())
        enter(State::ended);
    else
        reset();
}

void LongPressGesture::enter(State state) {
    _state = state;
    dispatchEvent(Event{STATE_CHANGE});
}

} // namespace kestrova
