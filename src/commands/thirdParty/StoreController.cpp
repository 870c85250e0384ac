/*
 * Carries a purchase from the chosen offer to its credit on the server. purchaseOffer keeps the
 * offer and the callback and lets the subclass of the store start the purchase. buyItem posts the
 * deposit, and its reply goes to loaderCompleteHandler, which runs the callback, drops the
 * purchase from the queue, applies the verdict and then calls for consumption. The last offer
 * stays as shared state, because each deposit is compared with it to name its package.
 */
#include "commands/thirdParty/StoreController.h"

#include "common/Settings.h"
#include "common/utils/KSTrace.h"
#include "controllers/AttributionController.h"
#include "controllers/ComController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/LobbyModel.h"
#include "platform/data/Json.h"
#include "platform/net/Network.h"
#include "views/windows/MessageWindow.h"

namespace kestrova {
namespace {

// Counts only together with the result "ERROR"; applyVerdict then settles the purchase but
// announces no deposit.
constexpr double ALREADY_CREDITED = 810;
constexpr int NEVER_DEPOSITED = -1;

/// An offer text, taken apart at its commas.
struct Offer {
    // "p1,77" gives product "p1" and package "77". "p1" alone leaves the package empty, and
    // "p1,77,x" still fills both, but neither of these two is well formed.
    explicit Offer(const std::string& text) {
        const std::vector<std::string> parts = Str::split(text, ',');
        productId = parts[0];
        packageId = parts.size() > 1 ? parts[1] : "";
        wellFormed = parts.size() == 2;
    }

    std::string productId;
    std::string packageId;
    bool wellFormed;
};

void alert(const std::string& key, const TextParams& params = {}) {
    Window::open<MessageWindow>(Consts::MESSAGE_WINDOW_TYPE_ALERT, key, params);
}

// The first-deposit test reads the player model as it stands now: a player at level 12 without a
// deposit reports "12", a returning buyer reports "-".
void announceDeposit(const Json& reply) {
    alert("buyChips_txt", {Str::of(reply["amount"].real()), Str::of(reply["quantity"].integer())});
    Manager::C().lobbyComController->send("A4");

    const ActivePlayerModel& user = *Manager::M().activePlayerModel;
    AttributionController& attribution = *Manager::C().attributionController;
    attribution.reportEvent("Deposit", reply["amount"].text());
    attribution.reportEvent("FTD Level", user.firstDepositDate == NEVER_DEPOSITED ? Str::of(user.level) : "-");
}

} // namespace

// Both fields are set before startPurchase, so a report that arrives during that call already
// finds the new offer and callback.
void StoreController::purchaseOffer(const std::string& offer, Callback callback) {
    _offerId = offer;
    _purchaseCallback = std::move(callback);
    const Offer wanted{offer};
    startPurchase(wanted.productId, wanted.packageId);
}

void StoreController::purchaseFailed(const StoreReport& report) {
    KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "the purchase failed", report.errorId);
    runPurchaseCallback();
}

void StoreController::buyItem(const Purchase& purchase) {
    // A refusal is traced, and may quote them.
    KSTrace::hideSecret(purchase.signature);
    KSTrace::hideSecret(purchase.receipt);
    // The lambda keeps its own copy of the purchase, since the reply comes after this call has
    // returned.
    const auto onReply = [this, purchase](const std::string& reply) { loaderCompleteHandler(purchase, reply); };
    // A failed request leaves the purchase in the queue and does not run the callback.
    const auto onError = [this](const std::string& reason) {
        KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "the deposit request failed", reason);
    };
    _deposits.add(Network::current().send({.url = Manager::settings().depositUrl(),
                                           .method = HttpRequest::Method::post,
                                           .variables = depositVariables(purchase)},
                                          {.onComplete = onReply, .onError = onError}));
}

void StoreController::loaderCompleteHandler(const Purchase& purchase, const std::string& replyText) {
    const std::optional<Json> reply = Json::parse(replyText);
    if (!reply)
        return alert("unCompletedItemPurchase_txt");

    // Runs for a refusal as well as for a success: the callback gets no result, only word that a
    // readable reply came.
    runPurchaseCallback();
    // Matching by identity also removes a second report of the same purchase.
    std::erase_if(purchases, [&](const Purchase& queued) { return queued.identity() == purchase.identity(); });
    applyVerdict(purchase, *reply);
    consumeBoughtItems();
}

void StoreController::runPurchaseCallback() const {
    callIfSet(_purchaseCallback);
}

UrlVariables StoreController::depositVariables(const Purchase& purchase) const {
    const LobbyModel& lobby = *Manager::M().lobbyModel;
    UrlVariables variables{{"login_token", Manager::M().activePlayerModel->loginToken},
                           {"cmd", "deposit"},
                           {"skin_id", lobby.skinId},
                           {"lang_id", lobby.langId},
                           {"packType", "C"},
                           {"itemType", "0"},
                           {"numGifts", "0"},
                           {"psrID", Str::of(_psrId)},
                           {"currency_ddm", "USD"},
                           {"transID", purchase.transactionId}};
    // After the offer "p1,77", a matching purchase sends packageID 77. If the last offer was only
    // "p1", a match sends no package at all, and a purchase from elsewhere names its own.
    if (!comesFromLastOffer(purchase))
        variables.push_back(ownPackage(purchase));
    else if (const Offer offer{_offerId}; offer.wellFormed)
        variables.emplace_back("packageID", offer.packageId);
    for (const auto& variable : proofOf(purchase))
        variables.push_back(variable);
    return variables;
}

/// One product may be sold as several packages, so a payload that names another package tells an older purchase.
bool StoreController::comesFromLastOffer(const Purchase& purchase) const {
    const Offer offer{_offerId};
    // An empty payload cannot contradict the offer, so the product alone decides. After "p1,77",
    // payload "77" matches and "78" does not.
    return !_offerId.empty() && purchase.productId == offer.productId &&
           (purchase.developerPayload.empty() || purchase.developerPayload == offer.packageId);
}

void StoreController::applyVerdict(const Purchase& purchase, const Json& reply) {
    const std::string result = reply["result"].text();
    if (result == "OK") {
        settle(purchase);
        announceDeposit(reply);
    } else if (result == "ERROR" && reply["errNum"].real() == ALREADY_CREDITED) {
        // The server has already booked this purchase, so it is consumed like a fresh one.
        settle(purchase);
        alert("unConsumedItem_txt");
    } else {
        KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "the deposit was refused", result, reply["errNum"].text());
    }
}

/// A purchase may be reported twice, and Google Play consumes by product: settling it again could swallow a newer
/// purchase that the server has not credited.
void StoreController::settle(const Purchase& purchase) {
    // insert reports true only for an identity not seen before, so consumeItem runs once for each
    // identity in the life of this object.
    if (_settled.insert(purchase.identity()).second)
        consumeItem(purchase);
}

} // namespace kestrova
