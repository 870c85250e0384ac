/*
 * Posts the player's filters, keeps the rules that come back in _eventMap, and runs them when a
 * trigger is executed. A run takes the first branch that holds, hands its banners to the hooks and
 * then walks through _popups one decision at a time. Each decision gets a callback that leads
 * through closePopupCallBack back to showPopups, and COMPLETE is raised once the list is used up.
 * The rules have to arrive before execute is called, since a trigger without rules completes at
 * once.
 */
#include "common/promotion/PromotionController.h"

#include "common/promotion/MarketingMaterial.h"
#include "common/promotion/PromotionParser.h"
#include "common/promotion/PromotionsConsts.h"
#include "common/utils/KSTrace.h"
#include "platform/data/Random.h"
#include "platform/events/EventLoop.h"
#include "platform/net/Network.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace kestrova {
namespace {

using namespace PromotionsConsts;

void printLine(const PromotionController& controller, const std::string& line) {
    KSTrace::print(&controller, line);
}

} // namespace

// An empty logger is replaced here, so that _logger can be called without a check.
PromotionController::PromotionController(bool newUser, Logger logger)
    : _newUser(newUser), _logger(logger ? std::move(logger) : printLine) {}

void PromotionController::sendUserFiltersParams(const FiltersParmas& data, const std::string& url,
                                                Callback onSuccsessCallBack, Callback onErrorCallback) {
    _onSuccsessCallBack = std::move(onSuccsessCallBack);
    _onErrorCallback = std::move(onErrorCallback);

    // Written without line breaks. Bytes that are not valid UTF-8 are replaced, where the default
    // setting would throw.
    const std::string filters = data.map().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const auto onReply = [this](const std::string& reply) {
        // The rules are in place before the callback runs, so it may call execute itself.
        readRules(reply);
        callIfSet(_onSuccsessCallBack);
    };
    const auto onError = [this](const std::string& reason) {
        KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "the rules did not arrive", reason);
        callIfSet(_onErrorCallback);
    };
    _requests.add(
        Network::current().send({.url = url, .method = HttpRequest::Method::post, .variables = {{"data", filters}}},
                                {.onComplete = onReply, .onError = onError}));
}

void PromotionController::execute(int event) {
    // Points into _eventMap, so it must not be kept beyond this run: parsing a new reply destroys
    // the branches of the triggers it names.
    const Branch* branch = firstValidBranch(event);
    if (!branch) {
        _logger(*this, "no rule holds for trigger " + std::to_string(event));
        return dispatchEvent(Event{COMPLETE});
    }
    showBanners(branch->bannersDecisions);
    // The banners are already out at this point. For a new user the chain follows only at the end
    // of a game; rank and level updates stop here just as a login does.
    if (_newUser && event != TRIGGER_END_GAME)
        return dispatchEvent(Event{COMPLETE});

    _popups = branch->getRandomPopupsDecision();
    _popopIndex = 0;
    showPopups();
}

void PromotionController::closePopupCallBack() {
    showPopups();
}

void PromotionController::readRules(const std::string& reply) {
    try {
        const std::optional<Json> rules = Json::parse(reply);
        if (!rules)
            throw PromotionError{"they are not JSON"};
        PromotionParser::parse(*this, *rules, _eventMap);
    } catch (const PromotionError& error) {
        _logger(*this, std::string{"the rules are malformed: "} + error.what());
    }
}

const Branch* PromotionController::firstValidBranch(int event) const {
    const auto trigger = _eventMap.find(std::to_string(event));
    if (trigger == _eventMap.end())
        return nullptr;
    // The order of the branches is their priority: the search stops at the first one that holds.
    const auto branch = std::ranges::find_if(trigger->second, &Branch::validate);
    return branch == trigger->second.end() ? nullptr : &*branch;
}

void PromotionController::showBanners(const DecisionList& banners) {
    for (const Ref<Decision>& banner : banners)
        for (const Ref<MarketingMaterial>& material : banner->marketingMaterial)
            showBanner(material);
}

void PromotionController::showBanner(const Ref<MarketingMaterial>& material) {
    if (material->location == MATIRIAL_LOCATION_LOBBY)
        showLobbyBanner(material);
    else if (material->location == MATIRIAL_LOCATION_TABLE)
        showTableBanner(material);
    else if (material->location == MATIRIAL_LOCATION_FUNNEL_LOBBY)
        showFunnelLobbyBanner(material);
    else if (material->location == MATIRIAL_LOCATION_FUNNEL_TABLE)
        showFunnelTableBanner(material);
}

/// Most decisions call back at once. They are taken in a loop, so that no length of chain can exhaust the stack.
void PromotionController::showPopups() {
    _stepDue = true;
    // A callback that comes while the loop is at work only sets _stepDue, and the loop takes
    // another turn. One that comes later, as when a popup is closed, finds _stepping false and
    // starts the loop anew.
    if (std::exchange(_stepping, true))
        return;
    while (std::exchange(_stepDue, false)) {
        EventLoop::call([this] {
            // The temporary Ref keeps the decision alive even if its work starts another run and
            // replaces _popups. The index moves on first, so that a callback from within finds the
            // next decision.
            if (_popopIndex < _popups.size())
                runDecision(*Ref<Decision>{_popups[_popopIndex++]});
            else
                dispatchEvent(Event{COMPLETE});
        });
    }
    _stepping = false;
}

void PromotionController::runDecision(Decision& decision) {
    constexpr int percent = 100;
    const Callback done = [this] { closePopupCallBack(); };
    // With a weight of 30, a roll of 29 runs the decision and a roll of 30 skips it. A skipped
    // decision still calls back, or the chain would stop here.
    if (decision.fullfilled || Random::current().below(percent) >= decision.weight)
        return done();

    // Set only after the roll has succeeded, so a one-time decision that was skipped by chance can
    // still run at a later trigger.
    decision.fullfilled = decision.oneTimeSession;
    // An override has to call done exactly once: without the call the chain waits, and a second
    // call would start the next decision too early.
    switch (decision.id) {
    case DECISION_SHOW_POPUPS: return doDecitionShowPopups(decision.marketingMaterial, done, false);
    case DECISION_INVITE_25: return doDecitionInviteFriends25(done);
    case DECISION_LIKE: return doDecitionOpenLike(done);
    case DECISION_WIN_BRAG: return doDecitionOpenBrag(done);
    case DECISION_OPEN_SEND_GIFT: return doDecitionOpenSendGift(done);
    case DECISION_OPEN_CASHIER: return doDecitionOpenCashier(done);
    case DECISION_SHOW_FUNNEL_POPUP: return doDecitionShowPopups(decision.marketingMaterial, done, true);
    default: _logger(*this, "skipping the unknown decision " + std::to_string(decision.id)); return done();
    }
}

} // namespace kestrova
