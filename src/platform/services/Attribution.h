#pragma once

#include <string>

namespace kestrova {

/// The install-attribution service, which learns what became of an installation. It reports no failure.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// `appId` is the application's id in the App Store, and empty elsewhere.
    virtual void start(const std::string& developerKey, const std::string& appId) = 0;
    virtual void reportLaunch() = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual void reportEvent(const std::string& name, const std::string& value) = 0;
};

} // namespace kestrova
