#pragma once

#include <string>
#include <string_view>

namespace kestrova {

class EventDispatcher;

/// A notification, named by its type. Kinds of event that carry data derive from it.
struct Event {
    explicit Event(std::string_view eventType, bool bubbling = false) : type(eventType), bubbles(bubbling) {}
    Event(const Event&) = default;
    virtual ~Event() = default;

    std::string type;
    /// Whether the event goes on to the ancestors of the display object on which it is raised.
    bool bubbles;
    /// The object on which the event was raised, and the one whose listener is running. Set by the dispatch.
    mutable EventDispatcher* target = nullptr;
    mutable EventDispatcher* currentTarget = nullptr;
    /// Set by a listener, it keeps the event from all the listeners that would follow.
    mutable bool stopped = false;
};

} // namespace kestrova
