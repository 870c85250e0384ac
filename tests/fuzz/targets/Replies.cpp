/*
 * Plays the web server to a running client. The input is parsed here only to choose a path: offers
 * go to the cashier, a result or unreadable text goes to a deposit, and other JSON is taken as
 * promotion rules. Each path first does what leads to the request, then answers it with the raw
 * input and lets time pass so that the reply takes effect.
 */
#include "commands/thirdParty/IThirdPartyStore.h"
#include "controllers/promotion/PromotionManager.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "fuzz/targets/ClientTarget.h"
#include "models/LobbyModel.h"
#include "platform/data/Json.h"
#include "platform/events/EventLoop.h"
#include "support/PictureFile.h"

namespace kestrova {
namespace {

using namespace PromotionsConsts;

constexpr char DEPOSIT_URL[] = "deposit.php";

/// A promotion with every part that the client looks for.
constexpr char CLIP[] = R"({"format": "kestrova-clips/1", "root": "R", "templates": {"R": {"frames": 2, "children": [
    {"name": "action_mc", "children": [{"type": "area", "w": 100, "h": 100}]},
    {"name": "close_mc", "children": [{"type": "area", "x": 100, "w": 100, "h": 100}]},
    {"name": "timer_mc", "children": [{"type": "text", "name": "timer_lbl", "y": 100, "w": 200, "h": 50}]},
    {"name": "threeOffer", "show": [2, 2], "y": 150, "children": [
        {"name": "radio1", "type": "button", "children": [{"type": "area", "w": 50, "h": 50}, {"name": "chosen_mc"}]},
        {"name": "offer_action_mc", "type": "button", "children": [{"type": "area", "x": 50, "w": 50, "h": 50}]},
        {"name": "offer_close_mc", "type": "button", "children": [{"type": "area", "x": 100, "w": 50, "h": 50}]}]}]}}})";

/// The input is the web server's answer to a request for offers, to a deposit, or to a request for promotion rules.
class Replies final : public ClientTarget {
public:
    Replies() {
        settings.manufacturer = "Android";
        network.serve("/picture", pngFile(60, 40));
        network.serve("/clip", CLIP);
    }

private:
    void feed(std::string_view input) override {
        // Text that is no JSON becomes a null Json, and reply.isNull() below sends it to deposit.
        const Json reply = Json::parse(input).value_or(Json{});
        if (!reply["offers"].isNull())
            offer(input);
        else if (!reply["result"].isNull() || reply.isNull())
            deposit(input);
        else
            promote(input);
    }

    void offer(std::string_view reply) {
        // Offers kept from an earlier input would let the cashier open without a request, and this
        // reply would go unread.
        Manager::M().lobbyModel->cashierOffers.clear();
        if (canTouch("buyChips_btn"))
            tap("buyChips_btn");
        answer(DEPOSIT_URL, reply);
        advance();
        // The length of the reply is the seed, so the same input repeats the same touches.
        touchAround(reply.size(), 1);
    }

    void deposit(std::string_view reply) {
        EventLoop::call([] { Manager::C().thirdPartyStoreController->purchaseOffer("chips,1", {}); });
        advance();
        answer(DEPOSIT_URL, reply);
        advance();
    }

    void promote(std::string_view rules) {
        deliver(lobby, "AI]]0");
        answer(Consts::CONDITION_URL, rules);
        // A popup is looked for before the next trigger fires, 300 ms after the last one, so the
        // touches meet what the rules or the trigger before have opened. Adding the trigger to the
        // length varies the seed between the rounds.
        for (const int trigger : {TRIGGER_END_GAME, TRIGGER_RANK_UPDATE, TRIGGER_LEVEL_UPDATE}) {
            advance(300ms);
            if (shows("promotionPopup"))
                touchAround(rules.size() + trigger, 3);
            EventLoop::call([trigger] { Manager::C().promotionManager->execute(trigger); });
        }
    }
};

} // namespace

std::unique_ptr<FuzzTarget> makeRepliesTarget() {
    return std::make_unique<Replies>();
}

} // namespace kestrova
