#pragma once

#include "platform/services/SocialNetwork.h"

namespace kestrova {

/// A social network with one member, who accepts every login unless told to refuse.
class StandInSocialNetwork final : public SocialNetwork {
public:
    bool isSupported() const override { return true; }
    void initialise(const std::string& id) override { appId = id; }
    bool isAuthenticated() const override { return authenticated; }
    void authenticate(const std::string& readPermissions) override;
    void logout() override;
    Handle requestProfile(std::function<void(const SocialProfile&)> onProfile) override;

    SocialProfile profile{.id = "2002", .name = "Sam Sample", .email = "sam@example.com"};
    bool refusing = false;
    bool authenticated = false;

    std::string appId;
    /// What each login asked for, oldest first.
    std::vector<std::string> permissionRequests;

private:
    HandleGroup _pending;
};

} // namespace kestrova
