/*
 * Builds the start-up configuration, either from the web server's JSON reply or from fixed values
 * for a local host.
 */
#include "controllers/Configuration.h"

#include "platform/data/Json.h"

namespace kestrova {
namespace {

// The order of the reply is kept, and it matters: a channel begins with the first entry and finds
// its way through the list by index.
std::vector<ServerEntry> readServers(const Json& list) {
    std::vector<ServerEntry> servers;
    for (const Json& server : list.items())
        servers.push_back({server["serverId"].integer(), server["host"].text(), server["port"].integer()});
    return servers;
}

} // namespace

// Only the servers object and the language are required. The other texts are read without a check,
// so their absence does not reject the reply.
std::optional<Configuration> Configuration::parse(std::string_view reply) {
    const Json config = Json::parse(reply).value_or(Json{});
    if (!config["servers"].isObject() || config["lang"].isNull())
        return std::nullopt;
    return Configuration{.version = config["version"].text(),
                         .lang = config["lang"].text(),
                         .pData = config["pData"].text(),
                         .bpc = config["bpc"].text(),
                         .eqs = config["eqs"].text(),
                         .lobbyServers = readServers(config["servers"]["lobby"]),
                         .tableServers = readServers(config["servers"]["table"]),
                         .onGameLogin = config["onGameLogin"].text(),
                         .onGameStart = config["onGameStart"].text(),
                         .resourcesRoot = config["resourcesRoot"].text(),
                         .materialsRoot = config["materialsRoot"].text()};
}

Configuration Configuration::local(const Settings::LocalHost& host) {
    constexpr int serverId = 111;
    // The fields not named here, such as the bonus code, the query string and both root addresses,
    // stay empty.
    return {.version = "0.1",
            .lang = "en",
            .pData = "1^1^1^0^1^1^i^0",
            .lobbyServers = {{serverId, host.host, host.lobbyPort}},
            .tableServers = {{serverId, host.host, host.tablePort}}};
}

} // namespace kestrova
