#pragma once

#include "platform/Ref.h"
#include "platform/services/HostPage.h"

#include <string>

namespace kestrova {

class FriendModel;

/// A story for the user's feed.
struct FeedStory {
    std::string title;
    std::string caption;
    std::string description;
    std::string pictureUrl;
    std::string bragData = " ";
    std::string pageData = " ";
    std::string bpc = " ";
    std::string actionName = " ";
};

/// Everything that the client asks of the social network. A callback may be left out, and one that waits for the
/// host page may never run.
class IThirdPartyCommands {
public:
    /// Raised on the global dispatcher when a social login, or the request for its profile, has come to nothing.
    static constexpr char SOCIAL_LOGIN_FAILED[] = "socialLoginFailed";

    virtual ~IThirdPartyCommands() = default;

    /// `onLogin` runs after every successful `doLogin`.
    virtual void setConnection(Callback onLogin) = 0;
    virtual bool checkIfSessionOpen() const = 0;
    virtual void doLogin() = 0;
    virtual void doLogout(Callback callback = {}) = 0;
    /// Ends the application.
    virtual void refreshBrowser() = 0;
    virtual void openLeaderboard(const std::string& leaderboardId, Callback callback = {}) = 0;

    virtual void sendAchievementOpenGraphEvent(int achievementId) = 0;
    virtual void sendWinOpenGraphEvent(int gameId, int amountWon) = 0;
    virtual void sendBonusOpenGraphEvent(const std::string& bonusName, int bonusAmount) = 0;
    virtual void sendPlayGameOpenGraphEvent(int gameId, int numOpponents) = 0;
    virtual void sendBuyGiftOpenGraphEvent(int giftId, const std::string& giftName) = 0;
    virtual void sendReachRankOpenGraphEvent(int rankId, const std::string& rankName) = 0;
    virtual void sendReachLevelOpenGraphEvent(int level) = 0;
    virtual void sendFeedGameOpenGraphEvent(const std::string& lang, int gameId) = 0;
    virtual void unlockRoomOpenGraphEvent(int rankId) = 0;

    /// Buys an offer through the store.
    virtual void buyItem(const std::string& offer, int numGifts, const std::string& packType, int itemType,
                         Callback callback = {}) = 0;
    virtual void inviteFriends25(const std::string& title, const std::string& message, const std::string& data = "",
                                 Callback callback = {}) = 0;
    virtual void openLike(Callback callback) = 0;
    /// A gift that reaches a `receiver` is noted there instead of being told to the callback.
    virtual void sendGiftChipsRequest(const std::string& title, const std::string& message,
                                      const std::string& data = "", Ref<FriendModel> receiver = nullptr,
                                      PageCallback callback = {}, const std::string& callbackId = "") = 0;
    virtual void deleteRequest(const std::string& requestId, PageCallback callback = {}) = 0;
    virtual void getRequests(PageCallback callback = {}, const std::string& callbackId = "") = 0;
    virtual void publishFeed(const std::string& extUserId, const FeedStory& story, PageCallback callback = {}) = 0;
    virtual void boxOpenPublishFeed(const FeedStory& story, PageCallback callback = {}) = 0;
    virtual void inviteFriendsWithGift(Callback callback = {}) = 0;
    virtual void inviteFriends(Callback callback = {}) = 0;
    virtual void earnCredits() = 0;
    virtual void getAllFriends(int page, int pageSize, PageCallback callback = {},
                               const std::string& callbackId = "") = 0;
    virtual void getRandomFriends(bool inApplication, bool online = false, PageCallback callback = {},
                                  const std::string& callbackId = "") = 0;
    /// Opens the lobby's cashier and calls back at once.
    virtual void openCashier(Callback callback = {}) = 0;
    virtual void openGameRules(int gameId, Callback callback = {}) = 0;
};

} // namespace kestrova
