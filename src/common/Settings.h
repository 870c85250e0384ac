#pragma once

#include "common/Consts.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

/// Settings that cannot be used; `what()` is one line that names the setting.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The values that differ from one deployment to the next; settings.example.json lists them. Of those that the file
/// gives per environment, this holds the one of `env`.
struct Settings {
    /// The lobby and table server of the environment "LOCAL".
    struct LocalHost {
        std::string host = "127.0.0.1";
        int lobbyPort = 11011;
        int tablePort = 11021;
    };

    /// The identity that a desktop run takes after a social login.
    struct TestProfile {
        std::string id;
        std::string firstName;
        std::string lastName;
        std::string accessToken;
    };

    /// Both throw `SettingsError`.
    static Settings fromJson(std::string_view text);
    static Settings load(const std::string& path);

    /// The addresses of the environment. One whose host is not set is no web address, so a request to it fails.
    std::string configUrl() const;
    std::string depositUrl() const;
    std::string phpBasePath() const;
    std::string materialsBasePath() const;
    std::string supportRequestUrl() const;

    std::string env = Consts::ENV_LIVE;
    std::string cipherKey;

    /// Each is a host name with an optional ":port".
    std::string webHost;
    std::string materialsHost;
    /// The same, or that after "http://" or "https://"; a bare host is reached over HTTP.
    std::string supportHost;
    LocalHost localHost;

    /// The base addresses of profile pictures.
    std::string fbUrl;
    std::string yahooUrl;

    /// Replaces the device's own manufacturer text.
    std::optional<std::string> manufacturer;
    /// Whether stand-ins take the place of the social network, the stores and the other device services.
    bool standInServices = false;

    std::string socialAppId;
    std::string attributionDevKey;
    std::string iosAppId;
    std::string googlePlayLicenseKey;

    TestProfile testProfile;
    /// The external ids of the users whose trace may reach the console.
    std::vector<std::string> allowTraceList;
};

} // namespace kestrova
