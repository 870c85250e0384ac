#pragma once

#include "platform/input/PointerEvent.h"
#include "platform/time/Clock.h"

namespace kestrova {

/// Recognises a press on the stage that is held still for a while, and then follows it until it lifts.
class LongPressGesture : public EventDispatcher {
public:
    /// Raised whenever `state()` is reached, and for every movement in `changed`.
    static constexpr char STATE_CHANGE[] = "stateChange";

    enum class State { possible, began, changed, ended };

    explicit LongPressGesture(Stage& stage);

    State state() const { return _state; }
    /// Where the pointer is, in stage coordinates.
    Point location() const { return _location; }
    /// Forgets the press under way; the finger drives nothing more until it presses again.
    void reset();

    Millis minPressDuration = 500ms;

private:
    void onPress(const PointerEvent& event);
    void onMove(const PointerEvent& event);
    void onRelease();
    void enter(State state);
    bool recognised() const { return _state == State::began || _state == State::changed; }

    Stage& _stage;
    State _state = State::possible;
    Point _origin;
    Point _location;
    Handle _holding;
    HandleGroup _subscriptions;
};

} // namespace kestrova
