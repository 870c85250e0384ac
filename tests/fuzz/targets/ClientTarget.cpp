/*
 * Keeps one client alive across many fuzz inputs. For each input, run() brings it back to the
 * lobby, lets the subclass feed it, sometimes paints, and throws if an error was collected on the
 * way. The helpers below serve the subclasses' feed().
 */
#include "fuzz/targets/ClientTarget.h"

#include "controllers/promotion/PopupView.h"
#include "core/Manager.h"
#include "core/ManagerView.h"
#include "platform/data/Random.h"
#include "platform/events/EventLoop.h"
#include "support/Monkey.h"
#include "views/windows/MessageWindowsManager.h"

namespace kestrova {
namespace {

/// Painting costs more than all the rest, so only one input in so many ends with it.
constexpr std::size_t PAINT_INTERVAL = 16;

} // namespace

ClientTarget::ClientTarget() {
    table.replyTo("C1", {"C1]]"});
}

void ClientTarget::run(std::string_view input) {
    prepare();
    feed(input);
    if (input.size() % PAINT_INTERVAL == 0)
        surface().paint();
    // Empties the list while taking its first error, so that the next input does not report it
    // again.
    if (!errors.empty())
        throw std::runtime_error("uncaught error: " + std::exchange(errors, {}).front());
}

void ClientTarget::prepare() {
    // The first input always logs in; later ones do so only if the way back to the lobby fails.
    if (!std::exchange(_started, true) || !returnToLobby())
        logIn();
    Random::current().seed(1);
    lobby.takeReceived();
    table.takeReceived();
    audio.played.clear();
    // Requests still active stay, so that answer() can reach them.
    std::erase_if(network.requests, [](const Ref<FakeRequest>& request) { return !request->active(); });
}

bool ClientTarget::returnToLobby() {
    ManagerView& views = Manager::V();
    stage().pointer().cancel();
    EventLoop::call([&] {
        if (views.showsScreen("table"))
            Manager::killTable();
        if (const auto popup = views.frontLayer->find<PopupView>("promotionPopup"))
            popup->dismiss();
        views.messageWindowsManager->removeAllMessages();
        views.frontLayer->removeChildren();
        views.removeSettingsView();
    });
    // The closings must take effect before the lobby is looked for.
    advance();
    return lobby.connected() && views.showsScreen("lobby");
}

void ClientTarget::deliver(FakeServer& server, std::string_view body) {
    constexpr std::size_t padding = 8;
    // A body may be at most 8 bytes short of the limit; a longer one is dropped.
    if (server.connected() && body.size() + padding <= FrameStream::MAX_BODY_SIZE)
        server.send(body);
}

void ClientTarget::answer(std::string_view urlPart, std::string_view reply) const {
    for (const Ref<FakeRequest>& request : network.requestsTo(urlPart))
        if (request->active())
            request->respond(std::string{reply});
}

// Three touches take 60 ms of the client's time.
void ClientTarget::touchAround(std::size_t seed, int touches) {
    Monkey monkey{*this, static_cast<unsigned>(seed)};
    for (; touches > 0; --touches) {
        monkey.touch();
        advance(20ms);
    }
}

} // namespace kestrova
