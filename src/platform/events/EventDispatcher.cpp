/*
 * Delivers an event to the matching subscriptions from a copy of the list, so that listeners may
 * add or end subscriptions while it runs.
 */
#include "platform/events/EventDispatcher.h"

namespace kestrova {

void Subscription::onEnd() {
    std::erase_if(std::exchange(dispatcher, nullptr)->_subscriptions,
                  [this](const Ref<Subscription>& held) { return held.get() == this; });
}

EventDispatcher::~EventDispatcher() {
    // The list is taken out before the loop, because end() reaches onEnd, which erases from
    // _subscriptions and would otherwise invalidate the iteration.
    for (const Ref<Subscription>& subscription : std::exchange(_subscriptions, {}))
        subscription->end();
}

Handle EventDispatcher::addEventListener(std::string_view type, Listener listener) {
    return Handle{subscribe(type, std::move(listener))};
}

void EventDispatcher::dispatchEvent(const Event& event) {
    event.target = this;
    notify(event);
}

void EventDispatcher::notify(const Event& event) {
    std::vector<Ref<Subscription>> interested;
    for (const Ref<Subscription>& subscription : _subscriptions)
        if (subscription->type == event.type && !subscription->suspended)
            interested.push_back(subscription);
    if (interested.empty())
        return;

    const Ref<EventDispatcher> alive = weak_from_this().lock();
    for (const Ref<Subscription>& subscription : interested) {
        // Checked again before each delivery, since an earlier listener may have stopped the
        // event, or ended or suspended this subscription after the copy was made.
        if (event.stopped || !subscription->active() || subscription->suspended)
            continue;
        event.currentTarget = this;
        subscription->listener.deliver(event);
    }
}

Ref<Subscription> EventDispatcher::subscribe(std::string_view type, Listener listener) {
    return _subscriptions.emplace_back(std::make_shared<Subscription>(*this, type, std::move(listener)));
}

} // namespace kestrova
