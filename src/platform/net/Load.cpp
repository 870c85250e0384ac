/*
 * Passes the progress and the outcome of a load to its callbacks, keeping the load alive while
 * they run.
 */
#include "platform/net/Load.h"

#include "platform/events/EventLoop.h"

namespace kestrova {

void Load::progress(std::size_t loaded, std::size_t total) {
    const Ref<Load> alive = shared_from_this();
    if (active() && _callbacks.onProgress)
        EventLoop::call([&] { _callbacks.onProgress(loaded, total); });
}

void Load::complete(const std::string& bytes) {
    finish(_callbacks.onComplete, bytes);
}

void Load::fail(const std::string& reason) {
    finish(_callbacks.onError, reason);
}

void Load::failAfter(Millis delay, std::string reason) {
    _failure = after(delay, [this, why = std::move(reason)] { fail(why); });
}

void Load::finish(const std::function<void(const std::string&)>& callback, const std::string& outcome) {
    if (!active())
        return;
    const Ref<Load> alive = shared_from_this();
    // Ended before the callback runs, so that whatever the callback sets off finds the load
    // inactive and cannot report a second outcome. Ending also cancels the pending failAfter.
    end();
    if (callback)
        EventLoop::call([&] { callback(outcome); });
}

} // namespace kestrova
