/*
 * Carries the game's social requests to two main places: logins and logouts go to the phone's
 * social service, while dialogs, friend lists, feed posts and Open Graph stories go to the host
 * page. setConnection has to come first, since it stores the login callback and, on a phone,
 * fetches the service and subscribes to its events. Page requests pass through callPage, which
 * registers a callback under a name that the page can answer to; the helpers around it differ in
 * how they choose that name and when they send it. Purchases and the cashier are passed on to
 * other controllers.
 */
#include "commands/thirdParty/FaceBookCommands.h"

#include "commands/thirdParty/IThirdPartyStore.h"
#include "common/Settings.h"
#include "common/utils/KSTrace.h"
#include "common/utils/TextMap.h"
#include "common/utils/Time.h"
#include "common/utils/Unique.h"
#include "controllers/LobbyController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/FriendModel.h"
#include "platform/Device.h"
#include "platform/data/Random.h"
#include "platform/services/DeviceServices.h"

namespace kestrova {
namespace {

using Arguments = std::vector<PageValue>;

constexpr char READ_PERMISSION[] = "public_profile";

/// A desktop has no host page.
void callPage(const std::string& function, const Arguments& arguments = {}, const std::string& callbackName = "",
              PageCallback callback = {}) {
    // The callback is dropped together with the call, so a caller that has to go on in debug mode
    // must be answered elsewhere, as openInvitations does.
    if (Manager::DEBUG())
        return;
    HostPage& page = *Manager::services().hostPage;
    // Registered before the call, so that an answer given during the call already finds it.
    if (callback)
        page.addCallback(callbackName, std::move(callback));
    page.call(function, arguments);
}

// An empty callback stays empty instead of being wrapped, because callPage tests it to decide
// whether there is anything to register.
PageCallback ignoringResult(Callback callback) {
    return callback ? [done = std::move(callback)](const Json&) { done(); } : PageCallback{};
}

/// A dialog answers by its own name, which it is told only when somebody waits.
void openDialog(const std::string& function, Arguments arguments, Callback callback) {
    // Tested before the callback is moved away below. A leaderboard request sends the id, 0 and
    // the function's name when somebody waits, but only the id and 0 otherwise.
    if (callback)
        arguments.emplace_back(function);
    callPage(function, arguments, function, ignoringResult(std::move(callback)));
}

// Unlike openDialog, this sends the name whether or not somebody waits. In debug mode the callback
// runs at once, because callPage would drop it and the caller would never continue.
void openInvitations(const std::string& function, Callback callback) {
    if (Manager::DEBUG())
        callIfSet(std::move(callback));
    else
        callPage(function, {function}, function, ignoringResult(std::move(callback)));
}

void askForFriends(const std::string& function, Arguments arguments, PageCallback callback,
                   const std::string& callbackId) {
    // A name is made up only for a callback that came without an id, and its suffix keeps two such
    // requests apart. An id from the caller is used unchanged, and with neither the empty id is
    // sent.
    const std::string name = callback && callbackId.empty() ? function + Unique::string() : callbackId;
    arguments.emplace_back(name);
    callPage(function, arguments, name, std::move(callback));
}

/// The bridge carries no functions, so the callback's name stands in for it.
void publish(const std::string& function, Arguments arguments, const FeedStory& story, PageCallback callback) {
    // These go by position, so their order matters. publishFeed puts the recipient's id in front
    // of them, while boxOpenPublishFeed starts with the title.
    arguments.insert(arguments.end(), {story.title, story.caption, story.description, story.pictureUrl, story.bragData,
                                       story.pageData, story.bpc, story.actionName});
    // The last place is filled even when nobody waits, so the number of arguments does not depend
    // on the callback. The test must precede the move below.
    arguments.push_back(callback ? PageValue{function} : PageValue{});
    callPage(function, arguments, function, std::move(callback));
}

std::string text(const std::string& key, const TextParams& params = {}) {
    return Manager::M().textMap->getTokenizedText(key, params);
}

std::string picture(const std::string& name) {
    return Manager::getBasePath() + "assets/images/open_graph/" + name + ".jpg";
}

std::string gameName(int gameId) {
    // An id outside the table yields an empty name instead of a read past its end. std::ssize is
    // signed, which keeps the comparison with an int free of sign conversion.
    const bool known = gameId >= 0 && gameId < std::ssize(Consts::GAME_NAMES_OPEN_GRAPH);
    return known ? std::string{Consts::GAME_NAMES_OPEN_GRAPH[static_cast<std::size_t>(gameId)]} : "";
}

/// Which of the descriptions tells of a gift; the other gifts are not worth a post.
std::optional<int> giftDescription(int giftId) {
    struct Gifts {
        int first, last, description;
    };
    // Both ends of a range count: gift 61 lies within 59 to 63 and gives 3, while 64 matches no
    // entry and gives nothing.
    constexpr Gifts described[] = {{69, 69, 0}, {73, 73, 0}, {56, 56, 1}, {127, 127, 2}, {59, 63, 3}};
    for (const Gifts& gifts : described)
        if (giftId >= gifts.first && giftId <= gifts.last)
            return gifts.description;
    return std::nullopt;
}

} // namespace

void FaceBookCommands::setConnection(Callback onLogin) {
    // Stored before the early return, because a desktop login runs it too, straight from doLogin.
    _doLoginSuccessCallback = std::move(onLogin);
    if (!Manager::isMobileDevice())
        return;

    _fb = Manager::services().socialNetwork.get();
    // Only a supported service is initialised. doLogin asks again and turns a missing one into an
    // ordinary login failure.
    if (_fb->isSupported())
        _fb->initialise(Manager::settings().socialAppId);
    _listeners.add({this, &FaceBookCommands::onLoginSuccess}, *_fb, SocialNetwork::LOGGED_IN);
    _listeners.add({this, &FaceBookCommands::onLogoutSuccess}, *_fb, SocialNetwork::LOGGED_OUT);
    // The four kinds of failure share one handler, so the rest of the game has a single event to
    // watch for.
    for (const char* failure : {SocialNetwork::LOGIN_FAILED, SocialNetwork::PERMISSION_REFUSED,
                                SocialNetwork::REQUEST_FAILED, SocialNetwork::SESSION_INVALIDATED})
        _listeners.add({this, &FaceBookCommands::onFailure}, *_fb, failure);
}

// Support is checked first, so authenticate is not reached on a device without the service. A
// desktop, where _fb is null, and a session that is already open both count as success at once;
// otherwise the outcome arrives later through the listeners.
void FaceBookCommands::doLogin() {
    if (_fb && !_fb->isSupported())
        onFailure({SocialNetwork::LOGIN_FAILED, "this device has no social network"});
    else if (_fb && !_fb->isAuthenticated())
        _fb->authenticate(READ_PERMISSION);
    else
        onLoginSuccess();
}

void FaceBookCommands::doLogout(Callback callback) {
    // Stored before the logout is requested, so that it is in place however soon the service
    // reports back.
    _doLogoutSuccessCallback = std::move(callback);
    if (_fb)
        _fb->logout();
}

void FaceBookCommands::refreshBrowser() {
    Manager::device().quit();
}

void FaceBookCommands::openLeaderboard(const std::string& leaderboardId, Callback callback) {
    openDialog(Consts::OPEN_LEADERBOARD, {leaderboardId, 0}, std::move(callback));
}

void FaceBookCommands::sendAchievementOpenGraphEvent(int achievementId) {
    callPage(Consts::OPEN_GRAPH_ACHIEVEMENT, {achievementId});
}

void FaceBookCommands::sendWinOpenGraphEvent(int gameId, int amountWon) {
    // The name fills the texts but the id picks the picture, so game 3 uses win_3. The amount is
    // sent twice, as text within the description and as a number at the end.
    callPage(Consts::OPEN_GRAPH_WIN, {text("winOpenGraphTitle_txt", {gameName(gameId)}),
                                      text("winOpenGraphDescription_txt", {Str::of(amountWon), gameName(gameId)}),
                                      picture("games_logo/win_" + Str::of(gameId)), amountWon});
}

void FaceBookCommands::sendBonusOpenGraphEvent(const std::string& bonusName, int bonusAmount) {
    constexpr int pictures = 3;
    callPage(Consts::OPEN_GRAPH_BONUS,
             {text("bonusOpenGraphTitle_txt", {bonusName}),
              text("bonusOpenGraphDescription_txt", {Str::of(bonusAmount), bonusName}),
              picture("daily_bonus/daily_bonus" + Str::of(Random::current().below(pictures) + 1))});
}

void FaceBookCommands::sendPlayGameOpenGraphEvent(int gameId, int /*numOpponents*/) {
    callPage(Consts::OPEN_GRAPH_PLAY_GAME, {text("playGameOpenGraphTitle_txt", {gameName(gameId)}),
                                            text("playGameOpenGraphDescription_txt", {gameName(gameId)}),
                                            picture("games_logo/play_" + Str::of(gameId))});
}

void FaceBookCommands::sendBuyGiftOpenGraphEvent(int giftId, const std::string& giftName) {
    // A gift without a description sends nothing. Gift 61 takes description 3 and picture gift_61;
    // gift 64 is passed over.
    if (const std::optional<int> description = giftDescription(giftId))
        callPage(Consts::OPEN_GRAPH_BUY_GIFT,
                 {text("buyGiftOpenGraphTitle_txt", {giftName}),
                  text("buyGiftOpenGraphDescription_" + Str::of(*description) + "_txt", {giftName}),
                  picture("gifts/gift_" + Str::of(giftId))});
}

void FaceBookCommands::sendReachRankOpenGraphEvent(int /*rankId*/, const std::string& rankName) {
    callPage(Consts::OPEN_GRAPH_REACH_RANK,
             {text("reachRankOpenGraphTitle_txt", {rankName}), text("reachRankOpenGraphDescription_txt", {rankName}),
              picture("ranks/" + rankName)});
}

void FaceBookCommands::sendReachLevelOpenGraphEvent(int level) {
    callPage(Consts::OPEN_GRAPH_REACH_LEVEL, {text("reachLevelOpenGraphTitle_txt", {Str::of(level)}),
                                              text("reachLevelOpenGraphDescription_txt"), picture("levels/new_level")});
}

void FaceBookCommands::sendFeedGameOpenGraphEvent(const std::string& /*lang*/, int gameId) {
    callPage(Consts::OPEN_GRAPH_FEED_GAME,
             {text("feedGameOpenGraphTitle_txt"), text("feedGameOpenGraphDescription_txt"),
              picture("games_logo/play_" + Str::of(gameId))});
}

void FaceBookCommands::buyItem(const std::string& offer, int /*numGifts*/, const std::string& /*packType*/,
                               int /*itemType*/, Callback callback) {
    // Only the offer and the callback matter here. The offer goes on whole, because the store
    // controller is the one that takes it apart.
    Manager::C().thirdPartyStoreController->purchaseOffer(offer, std::move(callback));
}

void FaceBookCommands::inviteFriends25(const std::string& title, const std::string& message, const std::string& data,
                                       Callback callback) {
    openDialog(Consts::INVITE_FRIENDS_25, {title, message, data}, std::move(callback));
}

void FaceBookCommands::openLike(Callback callback) {
    openDialog(Consts::OPEN_LIKE, {}, std::move(callback));
}

void FaceBookCommands::sendGiftChipsRequest(const std::string& title, const std::string& message,
                                            const std::string& data, Ref<FriendModel> receiver, PageCallback callback,
                                            const std::string& /*callbackId*/) {
    // Receiver and callback are captured by value, since the page may answer after this function
    // has returned. A truthy result dates the gift on the receiver; without a receiver, or with a
    // falsy result, the callback gets the answer.
    const auto onAnswer = [receiver, callback](const Json& result) {
        if (receiver && result.truthy())
            receiver->setGiftSentTime(static_cast<double>(Time::today()));
        else if (callback)
            callback(result);
    };
    // A fresh name for each gift keeps the answers of two open requests apart, so that each one
    // dates its own receiver. The caller's callback id is not used.
    const std::string name = Consts::SEND_CHIPS + Unique::string();
    // Nobody is excluded, but the empty list keeps its place in front of the name, as the
    // arguments go by position.
    const std::vector<std::string> excludedIds;
    callPage(Consts::SEND_CHIPS, {title, message, data, receiver ? receiver->id : "", excludedIds, name}, name,
             onAnswer);
}

void FaceBookCommands::deleteRequest(const std::string& requestId, PageCallback callback) {
    callPage(Consts::DELETE_REQUEST, {requestId, Consts::DELETE_REQUEST}, Consts::DELETE_REQUEST, std::move(callback));
}

void FaceBookCommands::getRequests(PageCallback callback, const std::string& callbackId) {
    // The caller chooses the name under which the answer comes back; none is made up here as
    // askForFriends does.
    callPage(Consts::GET_REQUESTS, {callbackId}, callbackId, std::move(callback));
}

void FaceBookCommands::publishFeed(const std::string& extUserId, const FeedStory& story, PageCallback callback) {
    publish(Consts::PUBLISH_FEED, {extUserId}, story, std::move(callback));
}

void FaceBookCommands::boxOpenPublishFeed(const FeedStory& story, PageCallback callback) {
    publish(Consts::BOX_OPEN_PUBLISH_FEED, {}, story, std::move(callback));
}

void FaceBookCommands::inviteFriendsWithGift(Callback callback) {
    openInvitations(Consts::INVITE_FRIENDS_WITH_GIFT, std::move(callback));
}

void FaceBookCommands::inviteFriends(Callback callback) {
    openInvitations(Consts::INVITE_FRIENDS, std::move(callback));
}

void FaceBookCommands::earnCredits() {
    callPage(Consts::EARN_CREDITS);
}

void FaceBookCommands::getAllFriends(int page, int pageSize, PageCallback callback, const std::string& callbackId) {
    askForFriends(Consts::GET_ALL_FRIENDS, {page, pageSize}, std::move(callback), callbackId);
}

void FaceBookCommands::getRandomFriends(bool inApplication, bool /*online*/, PageCallback callback,
                                        const std::string& callbackId) {
    // Goes out as a map with a named entry, such as inApplication set to true, and not as a bare
    // value. The wish for online friends is not passed on.
    const std::map<std::string, bool> filter{{"inApplication", inApplication}};
    askForFriends(Consts::GET_RANDOM_FRIENDS, {filter}, std::move(callback), callbackId);
}

void FaceBookCommands::openCashier(Callback callback) {
    Manager::C().lobbyController->onBuyChipsButtonClicked();
    callIfSet(std::move(callback));
}

void FaceBookCommands::openGameRules(int gameId, Callback callback) {
    openDialog(Consts::OPEN_GAME_RULES, {gameId}, std::move(callback));
}

void FaceBookCommands::onLoginSuccess() {
    // Passed without a move, so the callback stays set and runs again at the next login.
    callIfSet(_doLoginSuccessCallback);
}

void FaceBookCommands::onLogoutSuccess() {
    callIfSet(_doLogoutSuccessCallback);
}

// Reached from the service's events and directly from doLogin. The reason goes only to the trace;
// the event that follows says no more than that the login failed.
void FaceBookCommands::onFailure(const SocialFailure& failure) {
    KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, failure.type, failure.message);
    Manager::dispatcher().dispatchEvent(Event{SOCIAL_LOGIN_FAILED});
}

} // namespace kestrova
