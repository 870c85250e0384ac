/*
 * Carries out what the promotion engine decides: it opens popups and fills banners, sends the
 * player to the store or the social network, and reports the user's counters. Taps on banners and
 * popups come in through `executeTapped`, which hands over to `executeAction`, where the action id
 * picks the step. The callback travels along so that whoever started the action can go on
 * afterwards, and an action with nothing to open runs it at once. `_popup` holds the latest popup,
 * and a new one dismisses it.
 */
#include "controllers/promotion/PromotionManager.h"

#include "commands/thirdParty/IThirdPartyCommands.h"
#include "commands/thirdParty/IThirdPartyStore.h"
#include "common/promotion/MarketingMaterial.h"
#include "common/utils/Str.h"
#include "common/utils/TextMap.h"
#include "controllers/StartupController.h"
#include "controllers/promotion/FunnelLobbyBannerView.h"
#include "controllers/promotion/FunnelTableBannerView.h"
#include "controllers/promotion/LobbyBannerView.h"
#include "controllers/promotion/PopupView.h"
#include "controllers/promotion/TableBannerView.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/DailyBonusModel.h"
#include "models/TableModel.h"
#include "platform/Device.h"
#include "platform/display/Stage.h"
#include "platform/events/EventLoop.h"
#include "platform/net/Url.h"
#include "views/lobby/DailyBonusView.h"
#include "views/lobby/LobbyView.h"
#include "views/table/TableView.h"

#include <algorithm>

namespace kestrova {
namespace {

using namespace PromotionsConsts;

const ActivePlayerModel& user() {
    return *Manager::M().activePlayerModel;
}

IThirdPartyCommands& social() {
    return *Manager::C().thirdPartyCommansController;
}

/// The system's own dialogs cannot be seen over a full screen.
void leaveFullScreen() {
    Manager::stage().setFullScreen(false);
}

/// A login that is repeated while the wheel is up must not bring a second one.
void openDailyBonus() {
    if (!Manager::V().frontLayer->find<DailyBonusView>("dailyBonusView"))
        make<DailyBonusView>(Manager::M().dailyBonusModel);
}

std::string offerOf(const MarketingMaterial& material) {
    return material.externalParam + ',' + material.actionParam;
}

// In a three-offer both parameters are comma-separated lists with one entry for each choice. With
// "a,b,c" and "x,y,z", choice 1 gives "b,y". A choice past the end of a list leaves its half
// empty, and the comma stays.
std::string offerOf(const MarketingMaterial& material, std::size_t choice) {
    const auto chosen = [choice](const std::string& list) {
        const std::vector<std::string> ids = Str::split(list, ',');
        return choice < ids.size() ? ids[choice] : "";
    };
    return chosen(material.externalParam) + ',' + chosen(material.actionParam);
}

/// The rules name the popup to open by its id plus one.
int popupIdOf(const MarketingMaterial& material) {
    // An `actionParam` of "8" gives the id 7. The subtraction is done on doubles, where it cannot
    // overflow an int.
    return Number::integer(Number::integer(material.actionParam) - 1.0);
}

} // namespace

void PromotionManager::onSendFilterSuccsess() {
    // Set before the call, because `executeLoginTrigger` returns at once while it is false.
    _promotionLoaded = true;
    executeLoginTrigger();
}

void PromotionManager::executeLoginTrigger() {
    // A call that comes too early is not remembered. Whatever completes the last of these
    // conditions has to call again, as the reply with the rules does above.
    if (!_promotionLoaded || !Manager::C().startupController->graphicLoaded || !user().hadFirstRun)
        return;
    // While a bonus is due the trigger does not run; it waits for a later call that finds the
    // bonus awarded or its amount at zero.
    if (const DailyBonusModel& bonus = *Manager::M().dailyBonusModel; !bonus.bonusAwarded && bonus.bonusAmount > 0)
        return openDailyBonus();
    _newUser = user().newUser;
    execute(TRIGGER_LOGIN);
}

void PromotionManager::doDecitionInviteFriends25(const Callback& callback) {
    const TextMap& texts = *Manager::M().textMap;
    leaveFullScreen();
    social().inviteFriends25(texts.getText("invite25Title_txt"), texts.getText("invite25Content_txt"), "", callback);
}

void PromotionManager::doDecitionOpenLike(const Callback& callback) {
    leaveFullScreen();
    social().openLike(callback);
}

void PromotionManager::doDecitionShowPopups(const MaterialList& materials, const Callback& callback,
                                            bool isFunnelPopup) {
    const auto popup = make<PopupView>(materials, callback, isFunnelPopup);
    // The replaced popup may be the very one whose `runAction` is still on the call stack, having
    // come here through `executeTapped` and `openPopup`. Keeping it alive lets that call return
    // into a live object. Its dismissal does not run its own callback, so the chain it belonged to
    // does not go on from there.
    if (const Ref<PopupView> replaced = std::exchange(_popup, popup)) {
        replaced->dismiss();
        EventLoop::keepAlive(replaced);
    }
    popup->showPopup();
}

void PromotionManager::doDecitionOpenBrag(const Callback& callback) {
    // The flag is reset first, so that whatever the callback starts no longer sees a win.
    Manager::M().tableModel->win = false;
    callIfSet(callback);
}

void PromotionManager::executeAction(MarketingMaterial& material, const Callback& callback,
                                     const Callback& removeFunc) {
    switch (material.actionId) {
    case ACTION_OPEN_CASHIER: return openCashier(callback);
    case ACTION_OPEN_CASHIER_OFFER: return openCashierOffer(material, callback, removeFunc);
    case ACTION_OPEN_INVITE_FRIENDS: return openInviteFriends(callback);
    // When there are popups to choose from, the callback is not passed on: the new popup ends with
    // `closePopupCallBack` instead. Only an empty list runs it here.
    case ACTION_OPEN_POPUP:
        return openPopupFromBannerMaterialVec.empty() ? callIfSet(callback) : openPopup(popupIdOf(material));
    case ACTION_GOTO_ROOM: return gotoRoom(material, callback);
    case ACTION_OPEN_EXTERNAL_URL: return openExternalURL(material, callback);
    case ACTION_OPEN_SEND_GIFT: return openSendGift(callback);
    case ACTION_OPEN_GIFTSHOP: return openGiftShop(callback);
    case ACTION_OPENMTT: openMTT(); return callIfSet(callback);
    case ACTION_OPEN_BRAG: return openBrag(callback);
    case ACTION_OPEN_LEADERBOARD: return openLeaderBoard(material, callback);
    case ACTION_BUY_ITEM: return buyItem(material, callback);
    case ACTION_EXECUTE_CLIENT_COMMAND: return executeClientCommand(material, callback);
    case ACTION_OPEN_PROFILE_ACHIEVEMENTS: return openProfileAchievementsWindow(callback);
    case ACTION_CLOSE_CONTINUE:
    // An id that is not listed above is treated like a plain close: nothing opens, and the chain
    // goes on.
    default: return callIfSet(callback);
    }
}

void PromotionManager::executeTapped(MarketingMaterial& material, const Callback& callback,
                                     const Callback& onAnswered) {
    if (material.isThreeOfferType())
        return executeAction(material, callback, onAnswered);
    // `onAnswered` comes before the action, so that a popup has taken its content off and put up
    // the wait by the time the action calls back, which may be at once.
    callIfSet(onAnswered);
    executeAction(material, callback);
}

void PromotionManager::openCashier(const Callback& callback) {
    leaveFullScreen();
    social().openCashier(callback);
}

void PromotionManager::openCashierOffer(MarketingMaterial& material, const Callback& callback,
                                        const Callback& removeFunc) {
    leaveFullScreen();
    if (!material.isThreeOfferType())
        return Manager::C().thirdPartyStoreController->purchaseOffer(offerOf(material), callback);

    // Captured by reference, the material has to outlive the open offer. The store gets the
    // callback here, whereas leaving buys nothing and so runs it directly.
    const auto buy = [&material, callback, removeFunc](std::size_t choice) {
        const std::string offer = offerOf(material, choice);
        callIfSet(removeFunc);
        social().buyItem(offer, 1, "C", 0, callback);
    };
    const auto leave = [callback, removeFunc] {
        callIfSet(removeFunc);
        callIfSet(callback);
    };
    material.threeOffer.open(buy, leave);
}

void PromotionManager::openInviteFriends(const Callback& callback) {
    leaveFullScreen();
    social().inviteFriends(callback);
}

void PromotionManager::openPopup(int materialId) {
    const MaterialList& materials = openPopupFromBannerMaterialVec;
    if (materials.empty())
        return;
    // An id that matches no material falls back on the first one, which exists because an empty
    // list has returned above.
    const auto found = std::ranges::find(materials, materialId, &MarketingMaterial::id);
    doDecitionShowPopups(
        {found != materials.end() ? *found : materials.front()}, [this] { closePopupCallBack(); }, false);
}

void PromotionManager::openExternalURL(const MarketingMaterial& material, const Callback& callback) {
    leaveFullScreen();
    // A parameter that is not a web address opens nothing, but the callback still runs so that the
    // chain is not held up.
    if (Url::isWebAddress(material.actionParam))
        Manager::device().openAddress(material.actionParam);
    callIfSet(callback);
}

void PromotionManager::openSendGift(const Callback& callback) {
    leaveFullScreen();
    social().inviteFriendsWithGift(callback);
}

void PromotionManager::openLeaderBoard(const MarketingMaterial& material, const Callback& callback) {
    leaveFullScreen();
    social().openLeaderboard(material.actionParam, callback);
}

void PromotionManager::buyItem(const MarketingMaterial& material, const Callback& callback) {
    social().buyItem(offerOf(material), 1, "I", 1, callback);
}

double PromotionManager::getOperandBalance() const {
    return user().balance();
}

double PromotionManager::getOperandNumGames() const {
    return user().numGames;
}

double PromotionManager::getOperandNumWins() const {
    return user().numWin;
}

double PromotionManager::getOperandNumLoses() const {
    return user().numLose;
}

double PromotionManager::getOperandNumWinsInRow() const {
    return user().numWinInRow;
}

double PromotionManager::getOperandNumLosesInRow() const {
    return user().numLoseInRow;
}

double PromotionManager::getOperandNumSessions() const {
    return user().numSessions;
}

std::string PromotionManager::getPath() const {
    return Manager::getMaterialBasePath();
}

// The lobby view and its banner are used without a check, so they must exist before the engine
// shows a material here. The other three show methods need the same of their views.
void PromotionManager::showLobbyBanner(const Ref<MarketingMaterial>& material) {
    Manager::V().lobbyView->lobbyBanner->showBanner(material);
}

void PromotionManager::showTableBanner(const Ref<MarketingMaterial>& material) {
    Manager::V().tableView->tableBanner->showBanner(material);
}

void PromotionManager::showFunnelLobbyBanner(const Ref<MarketingMaterial>& material) {
    Manager::V().lobbyView->funnelLobbyBanner->showBanner(material);
}

void PromotionManager::showFunnelTableBanner(const Ref<MarketingMaterial>& material) {
    Manager::V().tableView->funnelTableBanner->showBanner(material);
}

// Only the visibility changes, and `showBanner` does not turn it back on: a funnel material shown
// later is placed in a banner that stays hidden.
void PromotionManager::hideFunnelBanners() {
    Manager::V().lobbyView->funnelLobbyBanner->setVisible(false);
    Manager::V().tableView->funnelTableBanner->setVisible(false);
}

} // namespace kestrova
