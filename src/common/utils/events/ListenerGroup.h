#pragma once

#include "platform/events/EventDispatcher.h"

#include <optional>

namespace kestrova {

/// Picks subscriptions of a group; a field that is left out matches all.
struct ListenerFilter {
    std::optional<Listener> listener;
    const EventDispatcher* dispatcher = nullptr;
    std::string_view type;
};

/// An owner's subscriptions, to be dropped, suspended and restored together or by filter. They end with the group,
/// and the group keeps no dispatcher alive.
class ListenerGroup {
public:
    ListenerGroup() = default;
    ListenerGroup(const ListenerGroup&) = delete;
    ListenerGroup& operator=(const ListenerGroup&) = delete;
    ~ListenerGroup() { remove(); }

    /// Subscribes once: adding the same member function again only restores a suspended subscription.
    void add(Listener listener, EventDispatcher& dispatcher, std::string_view type);
    void remove(const ListenerFilter& filter = {});
    void enable(const ListenerFilter& filter = {});
    void disable(const ListenerFilter& filter = {});
    std::size_t length() const { return matching({}).size(); }

private:
    std::vector<Ref<Subscription>> matching(const ListenerFilter& filter) const;
    void forgetEnded();

    std::vector<Ref<Subscription>> _records;
};

} // namespace kestrova
