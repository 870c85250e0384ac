#pragma once

#include "platform/display/DisplayObject.h"

namespace kestrova {

/// A step of the finger or the mouse. It bubbles, and both kinds of pointer raise both the touch and the mouse types.
struct PointerEvent : Event {
    static constexpr char CLICK[] = "click";
    static constexpr char MOUSE_DOWN[] = "mouseDown";
    static constexpr char MOUSE_MOVE[] = "mouseMove";
    static constexpr char MOUSE_UP[] = "mouseUp";
    static constexpr char MOUSE_OVER[] = "mouseOver";
    static constexpr char MOUSE_OUT[] = "mouseOut";
    /// Raised on the pressed object when the pointer is released over another.
    static constexpr char RELEASE_OUTSIDE[] = "releaseOutside";
    static constexpr char TOUCH_BEGIN[] = "touchBegin";
    static constexpr char TOUCH_MOVE[] = "touchMove";
    static constexpr char TOUCH_END[] = "touchEnd";

    PointerEvent(std::string_view eventType, Point point) : Event(eventType, true), stagePoint(point) {}

    /// The object that was hit, and the one whose listener is running, as a `T`; null when it is none.
    template <class T = DisplayObject>
    Ref<T> targetAs() const {
        return std::dynamic_pointer_cast<T>(target->shared_from_this());
    }
    template <class T = DisplayObject>
    Ref<T> currentTargetAs() const {
        return std::dynamic_pointer_cast<T>(currentTarget->shared_from_this());
    }

    Point stagePoint;
};

} // namespace kestrova
