/*
 * Records each call and plays the page's answer from a zero-delay timer.
 */
#include "platform/services/standIns/StandInHostPage.h"

#include "platform/time/Clock.h"

namespace kestrova {

void StandInHostPage::call(const std::string& function, const std::vector<PageValue>& arguments) {
    calls.push_back({function, arguments});
    // Without arguments, or when the last one is no string, the call is only recorded. The
    // callback is looked up when the timer runs, so one registered just after the call is still
    // found.
    const auto* name = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.back());
    if (answering && name)
        _pending.add(after(0ms, [this, callbackName = *name] { answer(callbackName); }));
}

void StandInHostPage::addCallback(const std::string& name, PageCallback callback) {
    _callbacks[name] = std::move(callback);
}

bool StandInHostPage::answer(const std::string& name, const Json& result) {
    const auto found = _callbacks.find(name);
    if (found == _callbacks.end())
        return false;
    // A copy, as the callback may register another under its own name.
    PageCallback{found->second}(result);
    return true;
}

} // namespace kestrova
