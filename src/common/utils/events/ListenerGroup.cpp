/*
 * Manages a set of event subscriptions that can be suspended, resumed or ended by filter. Every
 * operation picks its records through matching, which passes over ended ones. Suspending only sets
 * a flag on the record, whereas removal ends the subscription and then drops it from the list.
 */
#include "common/utils/events/ListenerGroup.h"

namespace kestrova {

void ListenerGroup::add(Listener listener, EventDispatcher& dispatcher, std::string_view type) {
    // A subscription can be inactive without remove having been called, so add clears out such
    // records first.
    forgetEnded();
    if (const auto same = matching({listener, &dispatcher, type}); !same.empty())
        same.front()->suspended = false;
    else
        _records.push_back(dispatcher.subscribe(type, std::move(listener)));
}

void ListenerGroup::remove(const ListenerFilter& filter) {
    // The matches are a separate list that shares ownership, so _records is not being walked while
    // end runs.
    const auto removed = matching(filter);
    for (const Ref<Subscription>& record : removed)
        record->end();
    forgetEnded();
}

void ListenerGroup::enable(const ListenerFilter& filter) {
    for (const Ref<Subscription>& record : matching(filter))
        record->suspended = false;
}

void ListenerGroup::disable(const ListenerFilter& filter) {
    for (const Ref<Subscription>& record : matching(filter))
        record->suspended = true;
}

std::vector<Ref<Subscription>> ListenerGroup::matching(const ListenerFilter& filter) const {
    std::vector<Ref<Subscription>> found;
    for (const Ref<Subscription>& record : _records)
        if (record->active() && (!filter.dispatcher || filter.dispatcher == record->dispatcher) &&
            (!filter.listener || *filter.listener == record->listener) &&
            (filter.type.empty() || filter.type == record->type))
            found.push_back(record);
    return found;
}

void ListenerGroup::forgetEnded() {
    std::erase_if(_records, [](const Ref<Subscription>& record) { return !record->active(); });
}

} // namespace kestrova
