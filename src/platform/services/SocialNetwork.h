#pragma once

#include "platform/events/EventDispatcher.h"

namespace kestrova {

struct SocialProfile {
    std::string id;
    /// The full name.
    std::string name;
    std::string email;
};

/// What the social network raises with each of its four kinds of failure.
struct SocialFailure : Event {
    SocialFailure(std::string_view eventType, std::string reason) : Event(eventType), message(std::move(reason)) {}

    std::string message;
};

/// The social network's login. Its reports are events, raised from the event loop and never inside a call.
class SocialNetwork : public EventDispatcher {
public:
    static constexpr char LOGGED_IN[] = "loggedIn";
    static constexpr char LOGGED_OUT[] = "loggedOut";
    static constexpr char LOGIN_FAILED[] = "loginFailed";
    static constexpr char PERMISSION_REFUSED[] = "permissionRefused";
    static constexpr char REQUEST_FAILED[] = "requestFailed";
    static constexpr char SESSION_INVALIDATED[] = "sessionInvalidated";

    virtual bool isSupported() const = 0;
    virtual void initialise(const std::string& appId) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void authenticate(const std::string& readPermissions) = 0;
    virtual void logout() = 0;
    /// Asks for the user's own profile. A failure raises `REQUEST_FAILED` instead of calling back.
    virtual Handle requestProfile(std::function<void(const SocialProfile&)> onProfile) = 0;
};

} // namespace kestrova
