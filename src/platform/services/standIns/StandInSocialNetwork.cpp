/*
 * Plays login, logout and profile requests, with each outcome raised from a zero-delay timer.
 */
#include "platform/services/standIns/StandInSocialNetwork.h"

#include "platform/time/Clock.h"

namespace kestrova {

void StandInSocialNetwork::authenticate(const std::string& readPermissions) {
    permissionRequests.push_back(readPermissions);
    _pending.add(after(0ms, [this] {
        // `refusing` is read here, so a change made after the call still counts.
        authenticated = !refusing;
        if (authenticated)
            dispatchEvent(Event{LOGGED_IN});
        else
            dispatchEvent(SocialFailure{LOGIN_FAILED, "the user cancelled"});
    }));
}

void StandInSocialNetwork::logout() {
    // The session ends at once, though the event comes later; a profile request still waiting then
    // fails.
    authenticated = false;
    _pending.add(after(0ms, [this] { dispatchEvent(Event{LOGGED_OUT}); }));
}

// The timer's handle goes to the caller instead of into `_pending`.
Handle StandInSocialNetwork::requestProfile(std::function<void(const SocialProfile&)> onProfile) {
    return after(0ms, [this, answer = std::move(onProfile)] {
        if (authenticated && !refusing)
            answer(profile);
        else
            dispatchEvent(SocialFailure{REQUEST_FAILED, "there is no session"});
    });
}

} // namespace kestrova
