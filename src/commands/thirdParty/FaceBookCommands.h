/*
 * Declares the object through which the game reaches the social network. setConnection comes
 * first: it stores the login callback and, on a phone, the service pointer and the subscriptions
 * that doLogin, doLogout and the private handlers rely on. The requests to the host page use none
 * of these members.
 */
#pragma once

#include "commands/thirdParty/IThirdPartyCommands.h"
#include "common/utils/events/ListenerGroup.h"

namespace kestrova {

class SocialNetwork;
struct SocialFailure;

/// The social network: logins go through the phone's service, nearly everything else through the host page.
class FaceBookCommands final : public IThirdPartyCommands {
public:
    /// Null on a desktop. On a phone, a login succeeds only when this is there to give the profile.
    SocialNetwork* fb() const { return _fb; }

    void setConnection(Callback onLogin) override;
    // Constant, because doLogin asks the service itself whether a session is open.
    bool checkIfSessionOpen() const override { return true; }
    void doLogin() override;
    void doLogout(Callback callback) override;
    void refreshBrowser() override;
    void openLeaderboard(const std::string& leaderboardId, Callback callback) override;

    void sendAchievementOpenGraphEvent(int achievementId) override;
    void sendWinOpenGraphEvent(int gameId, int amountWon) override;
    void sendBonusOpenGraphEvent(const std::string& bonusName, int bonusAmount) override;
    void sendPlayGameOpenGraphEvent(int gameId, int numOpponents) override;
    void sendBuyGiftOpenGraphEvent(int giftId, const std::string& giftName) override;
    void sendReachRankOpenGraphEvent(int rankId, const std::string& rankName) override;
    void sendReachLevelOpenGraphEvent(int level) override;
    void sendFeedGameOpenGraphEvent(const std::string& lang, int gameId) override;
    // No story is sent for a room; the empty body only satisfies the interface.
    void unlockRoomOpenGraphEvent(int) override {}

    void buyItem(const std::string& offer, int numGifts, const std::string& packType, int itemType,
                 Callback callback) override;
    void inviteFriends25(const std::string& title, const std::string& message, const std::string& data,
                         Callback callback) override;
    void openLike(Callback callback) override;
    void sendGiftChipsRequest(const std::string& title, const std::string& message, const std::string& data,
                              Ref<FriendModel> receiver, PageCallback callback, const std::string& callbackId) override;
    void deleteRequest(const std::string& requestId, PageCallback callback) override;
    void getRequests(PageCallback callback, const std::string& callbackId) override;
    void publishFeed(const std::string& extUserId, const FeedStory& story, PageCallback callback) override;
    void boxOpenPublishFeed(const FeedStory& story, PageCallback callback) override;
    void inviteFriendsWithGift(Callback callback) override;
    void inviteFriends(Callback callback) override;
    void earnCredits() override;
    void getAllFriends(int page, int pageSize, PageCallback callback, const std::string& callbackId) override;
    void getRandomFriends(bool inApplication, bool online, PageCallback callback,
                          const std::string& callbackId) override;
    void openCashier(Callback callback) override;
    void openGameRules(int gameId, Callback callback) override;

private:
    // Subscribed to the service in setConnection. doLogin also calls onLoginSuccess and onFailure
    // itself when there is no answer to wait for.
    void onLoginSuccess();
    void onLogoutSuccess();
    void onFailure(const SocialFailure& failure);

    // Borrowed from the device services and not owned. It stays null until setConnection has run
    // on a phone, and doLogin reads null as a login that needs no service.
    SocialNetwork* _fb = nullptr;
    // Kept after use, so it serves every later login until setConnection replaces it.
    Callback _doLoginSuccessCallback;
    // Replaced by each doLogout, even with an empty callback, so an earlier caller is not told of
    // a later logout.
    Callback _doLogoutSuccessCallback;
    // The subscribed handlers point to this object, so the subscriptions must not outlive it.
    ListenerGroup _listeners;
};

} // namespace kestrova
