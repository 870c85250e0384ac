#pragma once

#include "common/promotion/PromotionController.h"
#include "common/promotion/PromotionsConsts.h"

namespace kestrova {

class PopupView;

/// Binds the promotion engine to the application: the user's counters, the screens, the store and the social network.
class PromotionManager final : public PromotionController {
public:
    /// The two ends of the request for the rules.
    void onSendFilterSuccsess();
    void onSendFilterError() { _promotionLoaded = true; }
    /// Whether a request for the rules has ended, one way or the other.
    bool promotionLoaded() const { return _promotionLoaded; }

    /// Runs the login trigger, but never in a user's first session on the device. A daily bonus that is due comes
    /// first, and its wheel calls this again.
    void executeLoginTrigger();

    void doDecitionInviteFriends25(const Callback& callback) override;
    void doDecitionOpenLike(const Callback& callback) override;
    void doDecitionOpenCashier(const Callback& callback) override { openCashier(callback); }
    void doDecitionOpenSendGift(const Callback& callback) override { openSendGift(callback); }
    /// There is one chain, so there is one popup: this one takes the place of any that is still open.
    void doDecitionShowPopups(const MaterialList& materials, const Callback& callback, bool isFunnelPopup) override;
    void doDecitionOpenBrag(const Callback& callback) override;

    void executeAction(MarketingMaterial& material, const Callback& callback = {},
                       const Callback& removeFunc = {}) override;
    /// Runs the action of a material that the player has tapped. `onAnswered` runs once the player has answered it:
    /// at once, or for a three-offer when its buy or leave target is taken, which may be never.
    void executeTapped(MarketingMaterial& material, const Callback& callback, const Callback& onAnswered);
    void openCashier(const Callback& callback) override;
    void openCashierOffer(MarketingMaterial& material, const Callback& callback = {},
                          const Callback& removeFunc = {}) override;
    void openInviteFriends(const Callback& callback) override;
    void openPopup(int materialId) override;
    void openExternalURL(const MarketingMaterial& material, const Callback& callback) override;
    void openSendGift(const Callback& callback) override;
    void openLeaderBoard(const MarketingMaterial& material, const Callback& callback) override;
    void buyItem(const MarketingMaterial& material, const Callback& callback) override;

    // Actions for which this client has no screen.
    void gotoRoom(const MarketingMaterial&, const Callback& callback = {}) override { callIfSet(callback); }
    void openGiftShop(const Callback& callback) override { callIfSet(callback); }
    void openMTT() override {}
    void openBrag(const Callback& callback) override { callIfSet(callback); }
    void executeClientCommand(const MarketingMaterial&, const Callback& callback) override { callIfSet(callback); }
    void openProfileAchievementsWindow(const Callback& callback) override { callIfSet(callback); }

    double getOperandBalance() const override;
    double getOperandNumGames() const override;
    double getOperandNumWins() const override;
    double getOperandNumLoses() const override;
    double getOperandNumWinsInRow() const override;
    double getOperandNumLosesInRow() const override;
    double getOperandNumSessions() const override;
    std::string getPath() const override;

    void showLobbyBanner(const Ref<MarketingMaterial>& material) override;
    void showTableBanner(const Ref<MarketingMaterial>& material) override;
    void showFunnelLobbyBanner(const Ref<MarketingMaterial>& material) override;
    void showFunnelTableBanner(const Ref<MarketingMaterial>& material) override;
    /// For the rest of the run: the player has acted on the funnel.
    static void hideFunnelBanners();

    /// The cashier's purchase callback: how a popup that has sent the player to buy an item learns of the end.
    Callback buyItemCallback;

private:
    bool _promotionLoaded = false;
    Ref<PopupView> _popup;
};

} // namespace kestrova
