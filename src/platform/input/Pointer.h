#pragma once

#include "platform/input/PointerEvent.h"

namespace kestrova {

/// The one finger or mouse on a stage: turns its presses and moves into events on the objects beneath it.
class Pointer {
public:
    explicit Pointer(Stage& stage) : _stage(stage) {}

    /// Input, in stage coordinates. Each is a call from the event loop.
    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// The finger has lifted or the mouse has left: nothing is hovered any more.
    void leave();
    /// The system took the touch away: a release that clicks nothing.
    void cancel();

    Point position() const { return _position; }
    bool down() const { return _down; }
    bool showsHand() const;

    void startDrag(DisplayObject& object, std::optional<Rect> bounds);
    void stopDrag(const DisplayObject& object);

private:
    struct Drag {
        std::weak_ptr<DisplayObject> object;
        Point offset;
        std::optional<Rect> bounds;
    };

    Ref<DisplayObject> arriveAt(Point point);
    void hover(const Ref<DisplayObject>& object);
    void followDrag();
    void showPressed() const;
    void raise(const Ref<DisplayObject>& target, std::string_view type) const;

    Stage& _stage;
    Point _position;
    bool _down = false;
    std::weak_ptr<DisplayObject> _hovered;
    std::weak_ptr<DisplayObject> _pressed;
    bool _clickable = false;
    Drag _drag;
};

} // namespace kestrova
