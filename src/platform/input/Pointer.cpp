/*
 * Turns raw presses, moves and releases into events on display objects. Each of them first passes
 * through arriveAt, which stores the position, moves a dragged object, finds the object beneath
 * and updates the hover; only then are the events raised. The pressed, hovered and dragged objects
 * are held weakly, so each use has to allow for their being gone.
 */
#include "platform/input/Pointer.h"

#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/events/EventLoop.h"

#include <algorithm>

namespace kestrova {
namespace {

bool isDisabledButton(const DisplayObject& object) {
    const auto* button = dynamic_cast<const Button*>(&object);
    return button && !button->enabled();
}

} // namespace

void Pointer::press(Point point) {
    // A second press without a release first ends the earlier one, so that its target still gets
    // its end events.
    if (_down)
        cancel();
    EventLoop::call([&] {
        const Ref<DisplayObject> target = arriveAt(point);
        _down = true;
        _pressed = target;
        _clickable = !isDisabledButton(*target);
        showPressed();
        _stage.keyboard().focusAt(target, point);
        raise(target, PointerEvent::TOUCH_BEGIN);
        raise(target, PointerEvent::MOUSE_DOWN);
    });
}

void Pointer::move(Point point) {
    EventLoop::call([&] {
        const Ref<DisplayObject> target = arriveAt(point);
        if (_down)
            raise(target, PointerEvent::TOUCH_MOVE);
        raise(target, PointerEvent::MOUSE_MOVE);
    });
}

void Pointer::release(Point point) {
    if (!_down)
        return;
    EventLoop::call([&] {
        // Cleared before arriveAt, whose showPressed then draws the button as released. For the
        // same reason _pressed is given up only afterwards: without it the button could not be
        // found.
        _down = false;
        const Ref<DisplayObject> target = arriveAt(point);
        const Ref<DisplayObject> pressed = std::exchange(_pressed, {}).lock();
        raise(target, PointerEvent::TOUCH_END);
        raise(target, PointerEvent::MOUSE_UP);
        // A click needs press and release on the same object. The stage and the button are checked
        // again, because the listeners of the two events above may have removed or disabled the
        // target.
        if (pressed != target)
            raise(pressed, PointerEvent::RELEASE_OUTSIDE);
        else if (_clickable && target->stage() && !isDisabledButton(*target))
            raise(target, PointerEvent::CLICK);
    });
}

void Pointer::leave() {
    EventLoop::call([&] { hover(nullptr); });
}

void Pointer::cancel() {
    _clickable = false;
    release(_position);
    leave();
}

bool Pointer::showsHand() const {
    const Ref<DisplayObject> hovered = _hovered.lock();
    if (!hovered || !hovered->shown() || isDisabledButton(*hovered))
        return false;
    // A button answers for itself; for other objects, one ancestor in button mode is enough.
    if (dynamic_cast<Button*>(hovered.get()))
        return hovered->buttonMode;
    for (const DisplayObject* object = hovered.get(); object; object = object->parent())
        if (object->buttonMode)
            return true;
    return false;
}

void Pointer::startDrag(DisplayObject& object, std::optional<Rect> bounds) {
    // The offset keeps the grabbed spot under the pointer: an object at x 100 grabbed at 130 gets
    // -30, so a pointer at 150 puts it at 120.
    if (object.parent())
        _drag = {object.ref(), object.position() - object.parent()->globalToLocal(_position), bounds};
}

void Pointer::stopDrag(const DisplayObject& object) {
    if (_drag.object.lock().get() == &object)
        _drag = {};
}

Ref<DisplayObject> Pointer::arriveAt(Point point) {
    // The drag comes before the hit test, so that the test sees the object in its new place.
    if (std::exchange(_position, point) != point)
        followDrag();
    Ref<DisplayObject> target = _stage.objectAt(point);
    hover(target);
    return target;
}

void Pointer::hover(const Ref<DisplayObject>& object) {
    const Ref<DisplayObject> left = std::exchange(_hovered, object).lock();
    // Done even when the hovered object stays the same, since _down may have changed.
    showPressed();
    if (left == object)
        return;
    raise(left, PointerEvent::MOUSE_OUT);
    raise(object, PointerEvent::MOUSE_OVER);
}

void Pointer::followDrag() {
    const Ref<DisplayObject> object = _drag.object.lock();
    if (!object || !object->stage()) {
        _drag = {};
        return;
    }
    Point place = object->parent()->globalToLocal(_position) + _drag.offset;
    // With x bounds from 0 to 100, a place at 130 becomes 100. If the bounds are inverted, the
    // left and top edges win.
    if (const std::optional<Rect>& bounds = _drag.bounds)
        place = {std::max(bounds->x, std::min(place.x, bounds->right())),
                 std::max(bounds->y, std::min(place.y, bounds->bottom()))};
    object->setPosition(place);
}

void Pointer::showPressed() const {
    if (const auto button = std::dynamic_pointer_cast<Button>(_pressed.lock()))
        button->setPressed(_down && _hovered.lock() == button);
}

void Pointer::raise(const Ref<DisplayObject>& target, std::string_view type) const {
    // Each event is a call of its own: a listener that fails must not cost the release or the click after it.
    if (target)
        EventLoop::call([&] { target->dispatchEvent(PointerEvent{type, _position}); });
}

} // namespace kestrova
