/*
 * Opens the chip shop and passes the player's choice to the store. open() shows the offers held in
 * the lobby model, or asks the web server for them when there are none. The reply goes through
 * readOffers, which fills and sorts that list and then calls show(). Nothing here empties the
 * list, so later openings reuse it without a request.
 */
#include "controllers/CashierController.h"

#include "commands/thirdParty/IThirdPartyStore.h"
#include "common/Settings.h"
#include "common/utils/Str.h"
#include "controllers/SoundController.h"
#include "controllers/promotion/PromotionManager.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/LobbyModel.h"
#include "platform/data/Json.h"
#include "platform/net/Network.h"
#include "platform/net/Url.h"
#include "views/windows/CashierWindow.h"

#include <algorithm>

namespace kestrova {
namespace {

// Both models are read at the moment of the call, so a request sent later carries the deposit
// figures as they stand then.
UrlVariables offersQuery(const ActivePlayerModel& user, const LobbyModel& lobby) {
    return {{"cmd", "getPackages"},
            {"country", user.country},
            {"fd_date_of", Str::of(user.firstDepositDate)},
            {"ld_date_of", Str::of(user.lastDepositDate)},
            {"max_deposit", Str::of(user.maxDepositAmount)},
            {"rank_id", Str::of(user.rank())},
            {"reg_date_of", Str::of(user.registrationDate)},
            {"status", Str::of(user.userStatus)},
            {"vip_id", Str::of(user.vip_id)},
            {"skin_id", lobby.skinId},
            {"lang", lobby.langId},
            {"login_token", user.loginToken},
            {"lastDepositAmount", Str::of(user.lastDepositAmount)},
            {"firstDepositAmount", Str::of(user.firstDepositAmount)},
            {"totalDepositAmount", Str::of(user.totalDepositAmount)},
            {"averageDepositAmount", Str::of(user.averageDepositAmount)}};
}

// COST is read twice, as an integer for the price and as a real number for the cost, which
// readOffers sorts by.
CashierOffer readOffer(const Json& offer) {
    return {.amount = offer["QUANTITY"].text(),
            .chipsType = offer["UNIT"].text(),
            .price = offer["COST"].integer(),
            .offerId = offer["ID"].integer(),
            .extOfferId = offer["EX_PACKAGE_ID"].text(),
            .cost = offer["COST"].real()};
}

} // namespace

// While a request is under way, another tap only plays the sound: a second reply would append the
// same offers to the list again.
void CashierController::open() {
    Manager::C().soundController->playFx("BuyChips");
    if (!_model->cashierOffers.empty())
        show();
    else if (!_offersRequest.active())
        fetchOffers();
}

void CashierController::fetchOffers() {
    _offersRequest = Network::current().send(
        {.url = Manager::settings().depositUrl(), .variables = offersQuery(*Manager::M().activePlayerModel, *_model)},
        {.onComplete = [this](const std::string& reply) { readOffers(reply); }});
}

void CashierController::readOffers(std::string_view reply) {
    // A reply that does not parse becomes an empty value and fails the array test below, as one
    // without offers does. No window opens then, and the list stays empty, so the next open() asks
    // again.
    const Json answer = Json::parse(reply).value_or(Json{});
    if (!answer["offers"].isArray())
        return;
    _model->cashierBGUrl = answer["mobile_theme_url"].text();
    for (const Json& offer : answer["offers"].items())
        if (offer.isObject())
            _model->cashierOffers.push_back(readOffer(offer));
    // Dearest first, and offers of equal cost keep the server's order: costs 5, 20, 5 come out as
    // 20, 5, 5.
    std::ranges::stable_sort(_model->cashierOffers, std::greater{}, &CashierOffer::cost);
    show();
}

void CashierController::show() {
    // A window that still waits for its background is hidden, and does not keep the player from asking again.
    if (const Ref<CashierWindow> waiting = _cashierWindow.lock())
        waiting->closeWindow();
    const auto window = Window::open<CashierWindow>();
    _cashierWindow = window;
    window->showOffers(_model->cashierOffers, _model->langId, buy);

    // A path such as "@elsewhere/" would turn the host into a user name.
    const std::string materials = Manager::getMaterialBasePath();
    const std::string background = materials + _model->cashierBGUrl;
    if (!_model->cashierBGUrl.empty() && Url::sameOrigin(background, materials))
        window->loadBackground(background);
}

// Without a store the pick does nothing. Both ids travel in one string: extOfferId "p5" and
// offerId 12 become "p5,12".
void CashierController::buy(const CashierOffer& offer) {
    if (const auto& store = Manager::C().thirdPartyStoreController)
        store->purchaseOffer(offer.extOfferId + ',' + Str::of(offer.offerId),
                             Manager::C().promotionManager->buyItemCallback);
}

} // namespace kestrova
