#pragma once

#include "common/promotion/Branch.h"
#include "common/promotion/FiltersParmas.h"
#include "platform/events/EventDispatcher.h"

namespace kestrova {

/// The promotion engine: it fetches the rules and runs a trigger, showing the banners of the first branch that holds
/// and then its other decisions as a chain. All that touches the application is a hook, which does nothing here.
class PromotionController : public EventDispatcher {
public:
    /// Raised when a run has ended.
    static constexpr char COMPLETE[] = "complete";

    using Logger = std::function<void(const PromotionController&, const std::string& line)>;

    /// Without a logger, the diagnostic lines go to the console.
    explicit PromotionController(bool newUser = false, Logger logger = {});

    /// Posts the filters and takes in the rules that come back. Any reply is a success, readable or not.
    void sendUserFiltersParams(const FiltersParmas& data, const std::string& url, Callback onSuccsessCallBack,
                               Callback onErrorCallback);
    /// Runs the rules of a trigger, one of `PromotionsConsts::TRIGGER_*`.
    void execute(int event);
    /// Moves the chain on to its next decision, or ends the run.
    void closePopupCallBack();

    // Decisions. Each calls back once, when its work is done.
    virtual void doDecitionInviteFriends25(const Callback& /*callback*/) {}
    virtual void doDecitionOpenLike(const Callback& /*callback*/) {}
    virtual void doDecitionOpenCashier(const Callback& /*callback*/) {}
    virtual void doDecitionOpenSendGift(const Callback& /*callback*/) {}
    virtual void doDecitionShowPopups(const MaterialList& /*materials*/, const Callback& /*callback*/,
                                      bool /*isFunnelPopup*/) {}
    virtual void doDecitionOpenBrag(const Callback& /*callback*/) {}

    // Actions. Each calls back in the same way, when it is given a callback.
    virtual void executeAction(MarketingMaterial& /*material*/, const Callback& /*callback*/ = {},
                               const Callback& /*removeFunc*/ = {}) {}
    virtual void openCashier(const Callback& /*callback*/) {}
    virtual void openCashierOffer(MarketingMaterial& /*material*/, const Callback& /*callback*/ = {},
                                  const Callback& /*removeFunc*/ = {}) {}
    virtual void openInviteFriends(const Callback& /*callback*/) {}
    virtual void openPopup(int /*materialId*/) {}
    virtual void gotoRoom(const MarketingMaterial& /*material*/, const Callback& /*callback*/ = {}) {}
    virtual void openExternalURL(const MarketingMaterial& /*material*/, const Callback& /*callback*/) {}
    virtual void openSendGift(const Callback& /*callback*/) {}
    virtual void openGiftShop(const Callback& /*callback*/) {}
    virtual void openMTT() {}
    virtual void openBrag(const Callback& /*callback*/) {}
    virtual void openLeaderBoard(const MarketingMaterial& /*material*/, const Callback& /*callback*/) {}
    virtual void buyItem(const MarketingMaterial& /*material*/, const Callback& /*callback*/) {}
    virtual void executeClientCommand(const MarketingMaterial& /*material*/, const Callback& /*callback*/) {}
    virtual void openProfileAchievementsWindow(const Callback& /*callback*/) {}

    // The counters that conditions look at.
    virtual double getOperandBalance() const { return 0; }
    virtual double getOperandNumGames() const { return 0; }
    virtual double getOperandNumWins() const { return 0; }
    virtual double getOperandNumLoses() const { return 0; }
    virtual double getOperandNumWinsInRow() const { return 0; }
    virtual double getOperandNumLosesInRow() const { return 0; }
    virtual double getOperandNumSessions() const { return 0; }

    /// The base address of the materials.
    virtual std::string getPath() const { return ""; }

    virtual void showLobbyBanner(const Ref<MarketingMaterial>& /*material*/) {}
    virtual void showTableBanner(const Ref<MarketingMaterial>& /*material*/) {}
    virtual void showFunnelLobbyBanner(const Ref<MarketingMaterial>& /*material*/) {}
    virtual void showFunnelTableBanner(const Ref<MarketingMaterial>& /*material*/) {}

    /// Whether the last finished game was won.
    bool win = false;
    /// The materials that an action can open by id: those of every plain popup decision received so far.
    MaterialList openPopupFromBannerMaterialVec;

protected:
    /// A new user's login shows banners only.
    bool _newUser;

private:
    void readRules(const std::string& reply);
    const Branch* firstValidBranch(int event) const;
    void showBanners(const DecisionList& banners);
    void showBanner(const Ref<MarketingMaterial>& material);
    void showPopups();
    void runDecision(Decision& decision);

    TriggerMap _eventMap;
    /// The chain, and the place in it of the decision that comes next.
    DecisionList _popups;
    std::size_t _popopIndex = 0;
    /// `showPopups` is at work, and has been asked for another step.
    bool _stepping = false;
    bool _stepDue = false;

    Callback _onSuccsessCallBack;
    Callback _onErrorCallback;
    Logger _logger;
    HandleGroup _requests;
};

} // namespace kestrova
