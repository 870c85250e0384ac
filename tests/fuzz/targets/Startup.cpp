#include "fuzz/targets/ClientTarget.h"
#include "platform/storage/Files.h"

namespace kestrova {
namespace {

/// The input is the store file of a client that starts, and its configuration. The two have no key in common.
class Startup final : public ClientTarget {
    void prepare() override {
        stop();
        network.requests.clear();
        network.serve("/config.php", std::nullopt);
    }

    void feed(std::string_view input) override {
        Files::writePrivate(dataFolder + "/RummyData.json", std::string{input});
        settings.manufacturer = input.size() % 2 == 0 ? "Android" : "Linux";
        start();
        answer("/config.php", input);
        advance();
        if (canTouch("guestLogin_btn"))
            tap("guestLogin_btn");
        deliver(lobby, TestAccount{}.loginReply());
        deliver(lobby, "AI]]0");
        deliver(lobby, "AO]]0[111[7");
        lobby.drop();
        advance(20s);
    }
};

} // namespace

std::unique_ptr<FuzzTarget> makeStartupTarget() {
    return std::make_unique<Startup>();
}

} // namespace kestrova
