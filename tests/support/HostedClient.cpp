/*
 * Keeps a client and a host in step although real sockets lie between them. The manual clock moves
 * only in short steps, and between steps the sockets work until neither side has anything under
 * way. The login relies on the same waiting.
 */
#include "support/HostedClient.h"

#include "controllers/StartupController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/LobbyModel.h"
#include "support/waitUntil.h"

namespace kestrova {

HostedClient::HostedClient(const host::HostOptions& options) : host(options) {
    settings = Settings::fromJson(host.clientSettings());
}

void HostedClient::advance(Millis time) {
    constexpr Millis step = 50ms;
    // Delivers once even when no time is to pass. 120 ms become steps of 50, 50 and 20, with a
    // delivery after each.
    for (deliver(); time > 0ms; time -= step) {
        clock.advance(std::min(time, step));
        deliver();
    }
}

void HostedClient::deliver() {
    await("the network to fall silent", [this] {
        // Both channels must be level at the same moment, as a message on one may cause traffic on
        // the other.
        return !network.awaitsReply() && network.isLevelWith(host.lobby.channel) &&
               network.isLevelWith(host.tables.channel);
    });
}

void HostedClient::await(std::string_view what, const std::function<bool()>& condition) {
    if (!waitUntil(clock, condition))
        throw std::runtime_error("waited in vain for " + std::string{what});
}

void HostedClient::logIn() {
    start();
    await("the skin", [] { return Manager::C().startupController->graphicLoaded; });
    // Without a guest button within reach, the login is taken to go on by itself.
    if (canTouch("guestLogin_btn"))
        tap("guestLogin_btn");
    // The time is the last thing that the host sends as the lobby opens.
    await("the lobby", [] { return !Manager::M().lobbyModel->serverTime().empty(); });
    advance();
}

} // namespace kestrova
