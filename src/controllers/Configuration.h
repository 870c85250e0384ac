#pragma once

#include "common/Settings.h"
#include "controllers/ServerEntry.h"

namespace kestrova {

/// What the web server tells the client at start-up.
struct Configuration {
    /// None for a reply that is not JSON, or that lacks the servers or the language.
    static std::optional<Configuration> parse(std::string_view reply);
    /// The configuration that the environment "LOCAL" takes without asking.
    static Configuration local(const Settings::LocalHost& host);

    std::string version;
    std::string lang;
    /// The tracking fields, the bonus code and the query string, all for the login.
    std::string pData;
    std::string bpc;
    std::string eqs;
    std::vector<ServerEntry> lobbyServers;
    std::vector<ServerEntry> tableServers;
    std::string onGameLogin;
    std::string onGameStart;
    std::string resourcesRoot;
    std::string materialsRoot;
};

} // namespace kestrova
