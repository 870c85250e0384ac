/*
 * Joins web server, lobby and table server around one account and one cipher key, and writes the
 * JSON texts that lead a client through them. The settings carry the key and the web server's
 * address, and the configuration served there names the lobby and table ports.
 */
#include "host/TestHost.h"

#include "common/Consts.h"
#include "host/SamplePromotions.h"
#include "platform/data/SecureRandom.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace kestrova::host {
namespace {

std::string throwawayKey() {
    constexpr std::size_t keyLength = 32;
    std::string key(keyLength, ' ');
    std::ranges::generate(key, [] { return static_cast<char>('a' + secureRandom('z' - 'a' + 1)); });
    return key;
}

nlohmann::json serverList(int serverId, const Channel& channel) {
    return nlohmann::json::array({{{"serverId", serverId}, {"host", "127.0.0.1"}, {"port", channel.port()}}});
}

} // namespace

// Members are built in the order the header declares them, not the order written here: the key and
// the account must come before the two servers that take them.
TestHost::TestHost(const HostOptions& options)
    : cipherKey(options.cipherKey.empty() ? throwawayKey() : options.cipherKey),
      tables(options.tablePort, cipherKey, account, options.makeTable),
      lobby(options.lobbyPort, cipherKey, account, tables), web(options.webPort) {
    // This text is made once and then served as it stands, so it has to wait until both channels
    // have their ports.
    web.serveFile("/config.php", configuration());
    serveSamplePromotions(web);
    web.serve("/cashier/deposit.php", [this](const WebRequest& request) { return _cashier.answer(request); });
    web.serve("/contactengine.php", [this](const WebRequest& request) {
        supportRequests.push_back(request);
        return "OK";
    });
}

std::string TestHost::clientSettings() const {
    const nlohmann::json hosts{{Consts::ENV_DEV, web.address()}};
    return nlohmann::json{{"env", Consts::ENV_DEV},
                          {"cipherKey", cipherKey},
                          {"webHost", hosts},
                          {"materialsHost", hosts},
                          {"supportHost", web.address()},
                          {"standInServices", true},
                          {"testProfile", {{"id", "1001"}, {"firstName", "Tess"}, {"lastName", "Player"}}}}
        .dump(2);
}

std::string TestHost::configuration() const {
    const nlohmann::json servers{{"lobby", serverList(LobbyServer::SERVER_ID, lobby.channel)},
                                 {"table", serverList(TableServer::SERVER_ID, tables.channel)}};
    return nlohmann::json{{"version", "0.1"}, {"lang", "en"}, {"pData", "1^1^1^0^1^1^i^0"}, {"servers", servers}}
        .dump();
}

} // namespace kestrova::host
