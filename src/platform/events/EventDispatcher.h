#pragma once

#include "platform/events/Handle.h"
#include "platform/events/Listener.h"

namespace kestrova {

/// One listener's interest in one type of event of one dispatcher. It ends with either of them.
class Subscription final : public Task {
public:
    Subscription(EventDispatcher& source, std::string_view eventType, Listener receiver)
        : dispatcher(&source), type(eventType), listener(std::move(receiver)) {}

    /// Null once the subscription has ended.
    EventDispatcher* dispatcher;
    const std::string type;
    const Listener listener;
    /// A suspended subscription keeps its place and hears nothing.
    bool suspended = false;

private:
    void onEnd() override;
};

/// A source of events. Delivery is synchronous and in the order of subscription. A listener that is added during a
/// dispatch does not hear that event, and one that is removed during it is not called any more.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    Handle addEventListener(std::string_view type, Listener listener);

    virtual void dispatchEvent(const Event& event);

protected:
    /// Calls this object's own listeners, keeping the object alive meanwhile.
    void notify(const Event& event);

private:
    friend class ListenerGroup;
    friend class Subscription;

    Ref<Subscription> subscribe(std::string_view type, Listener listener);

    std::vector<Ref<Subscription>> _subscriptions;
};

} // namespace kestrova
