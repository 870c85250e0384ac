#include "common/utils/Utils.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/TableModel.h"
#include "platform/storage/Files.h"
#include "promotion/Rules.h"
#include "support/HostedClient.h"
#include "support/StandIns.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

using testing::IsEmpty;

/// The test host's sample promotions and its cashier, on each platform and by touch alone.
struct PromotionJourney : testing::TestWithParam<std::string>, HostedClient {
    PromotionJourney() { settings.manufacturer = GetParam(); }
    ~PromotionJourney() override { EXPECT_THAT(errors, IsEmpty()); }

    /// Promotions begin with the second session, after the daily bonus.
    void returnToTheOffer() {
        // The first login makes the account a returning one, and the second brings the wheel of
        // the daily bonus, which has to be spun and collected before the popup can be touched.
        logIn();
        logIn();
        await("the wheel", [&] { return shows("spin_btn"); });
        tap("spin_btn");
        advance(6s);
        tap("collect_btn");
        advance(5s);
        awaitTouchable("promotionPopup.close_mc");
    }

    // Each poll also moves the client's time on by 10 ms, so that whatever still covers or moves
    // the target can finish.
    void awaitTouchable(const std::string& path) {
        await(path, [&] {
            advance(10ms);
            return canTouch(path);
        });
    }

    // Call this right after the tap that buys: the expected sum is the host's balance on entry
    // plus the chips, so a credit that had already arrived would be counted twice. The final tap
    // closes the message, which leaves the screen free for the next step.
    void awaitCredit(int chips) {
        const double expected = host.account.balance + chips;
        await("the chips", [&] { return message() == "buyChips_txt" && user().balance() == expected; });
        EXPECT_EQ(host.account.balance, expected);
        EXPECT_EQ(text("balance_txt"), Utils::convertToSeperatedNumber(expected, "en"));
        EXPECT_THAT(StandIns::ledger().unsettled(), IsEmpty());
        tap("btn_mc");
    }

    void sitDown() {
        tap("quickPlay_btn");
        tap("play_btn");
        // The screen alone is not enough, as the model may not have the user's seat yet.
        await("a seat", [] { return Manager::V().showsScreen("table") && Manager::M().tableModel->activePlayer; });
    }

    /// The table server ends a tournament that the user has won, without a prize or a new level.
    void winGame() {
        // Read before the message goes out, since the wait looks for a count above this one.
        const int games = user().numGames;
        const std::vector<Row> payouts{Row{"", "", "", "", 0, user().extUserId}};
        host.tables.channel.send(Message{"BI", "", {0, payouts, "", user().rank(), user().level, 0, 100}});
        await("the end of the game", [&] { return user().numGames > games; });
    }

    static ActivePlayerModel& user() { return *Manager::M().activePlayerModel; }
};

INSTANTIATE_TEST_SUITE_P(Platforms, PromotionJourney, testing::Values("Desktop", "Android", "iOS"),
                         [](const auto& row) { return row.param; });

TEST_P(PromotionJourney, AReturningPlayerBuysTheDaysOfferAndThenFromTheBanner) {
    returnToTheOffer();
    advance(250ms);
    // The whole label has to match, with its leading space and two digits each for minutes and
    // seconds: " 3:05:09" passes, " 3:5:9" does not.
    EXPECT_THAT(text("promotionPopup.timer_lbl"), testing::MatchesRegex(" [0-9]+:[0-5][0-9]:[0-5][0-9]"));
    tap("promotionPopup.action_mc");
    awaitCredit(4200);
    EXPECT_FALSE(shows("promotionPopup"));

    awaitTouchable("action_mc");
    tap("action_mc");
    tap("radio3");
    tap("offer_action_mc");
    awaitCredit(9600);
    // Unlike the popup, the banner stays after its purchase.
    EXPECT_TRUE(canTouch("action_mc"));
}

TEST_P(PromotionJourney, TheEndOfAGameBringsAPictureOrTheBannersForFewChips) {
    returnToTheOffer();
    tap("promotionPopup.close_mc");
    sitDown();
    for (int game = 0; game < 3; ++game) {
        // Checked before each win, so the popup may not come after the first or second game, only
        // after the third.
        EXPECT_FALSE(shows("promotionPopup"));
        winGame();
    }
    awaitTouchable("promotionPopup.close_btn");
    tapAt({width / 2.0, 200});
    advance();
    EXPECT_FALSE(shows("promotionPopup"));
    // The tap on the picture closes the popup and reaches the host page once, or not at all where
    // Manager::DEBUG() holds.
    EXPECT_EQ(StandIns::hostPage().calls.size(), Manager::DEBUG() ? 0U : 1U);

    // Both sides get the same 200, because awaitCredit later compares the client with the host. If
    // the host still has 200 when row 4 is bought, both must end at 2000.
    user().setBalance(host.account.balance = 200);
    winGame();
    awaitTouchable("tableBanner");
    EXPECT_TRUE(canTouch("funnelTableBanner"));
    tap("home_btn");
    awaitTouchable("funnelLobbyBanner");
    tap("funnelLobbyBanner");
    EXPECT_FALSE(shows("funnelLobbyBanner"));
    awaitTouchable("row_4.buy_btn");
    tap("row_4.buy_btn");
    awaitCredit(1800);
}

TEST_P(PromotionJourney, TheActionsAndDecisionsLetThePlayerThrough) {
    using namespace PromotionsConsts;
    // The popups differ only in their action and its parameter, which is an address for the
    // external page and "1" otherwise. The item chips.600 is what the buying actions credit below.
    const auto popup = [](int action) {
        return json{{"src", "/materials/dailyOffer.clips"},
                    {"action_id", action},
                    {"external_param", "chips.600"},
                    {"action_param", action == ACTION_OPEN_EXTERNAL_URL ? "https://example.test/" : "1"}};
    };
    std::vector<json> decisions;
    // This relies on the action constants being consecutive. The loop that taps runs over the same
    // range in the same order, so each popup meets the step meant for it.
    for (int action = ACTION_OPEN_CASHIER_OFFER; action <= ACTION_OPEN_PROFILE_ACHIEVEMENTS; ++action)
        decisions.push_back(decision(DECISION_SHOW_FUNNEL_POPUP, {popup(action)}));
    // On a desktop the last two are never answered, which must hold up nothing but the chain.
    for (const int id :
         {DECISION_WIN_BRAG, DECISION_OPEN_SEND_GIFT, DECISION_OPEN_CASHIER, DECISION_INVITE_25, DECISION_LIKE})
        decisions.push_back(decision(id));
    // Served before the first login, so that both sessions find these rules.
    host.web.serveFile(Consts::CONDITION_URL, rules(decisions));

    returnToTheOffer();
    for (int action = ACTION_OPEN_CASHIER_OFFER; action <= ACTION_OPEN_PROFILE_ACHIEVEMENTS; ++action) {
        awaitTouchable("promotionPopup.action_mc");
        tap("promotionPopup.action_mc");
        if (action == ACTION_OPEN_CASHIER_OFFER || action == ACTION_BUY_ITEM) {
            awaitCredit(600);
        } else if (action == ACTION_OPEN_LEADERBOARD && Manager::DEBUG()) {
            advance(3s);
            tap("giveUp_btn");
        }
    }
    // With the popups done, the chain of decisions goes on to the cashier, which has to be closed
    // to get back to the lobby.
    awaitTouchable("row_4.buy_btn");
    tap("close_btn");
    EXPECT_TRUE(canTouch("quickPlay_btn"));
    EXPECT_THAT(device.opened, testing::ElementsAre("https://example.test/"));

    // The calls are expected in the order of the chain, so openSendGift stands twice: once for a
    // popup's action and once for DECISION_OPEN_SEND_GIFT.
    const std::vector<std::string> onAPhone{"openInviteFriends", "openSendGift",    "openLeaderboard",
                                            "openSendGift",      "inviteFriends25", "openLike"};
    EXPECT_EQ(StandIns::pageCalls(), Manager::DEBUG() ? std::vector<std::string>{} : onAPhone);
}

TEST_P(PromotionJourney, APurchaseThatIsCutShortIsCreditedOnceAtALaterStart) {
    returnToTheOffer();
    // Taken before the tap, as the later starts are all measured against this one credit.
    const double credited = host.account.balance + 4200;
    tap("promotionPopup.action_mc");
    stop();

    // The next start has it credited, but the store misses the settlement.
    const std::string ledger =
        dataFolder + (GetParam() == "iOS" ? "/StandInAppStore.json" : "/StandInPlayBilling.json");
    // Copied while the client is stopped and the purchase still open, because the next login
    // settles it.
    const std::string unsettled = Files::read(ledger).value();
    logIn();
    await("the deposit", [&] { return message() == "buyChips_txt"; });
    EXPECT_EQ(host.account.balance, credited);
    stop();
    // Putting the old ledger back makes the store offer the same purchase again.
    Files::writePrivate(ledger, unsettled);

    logIn();
    // The host does not credit the repeat, yet the purchase is settled: from 1000 chips the
    // balance goes to 5200 and stays there, not to 9400.
    await("the second verdict", [&] { return message() == "unConsumedItem_txt"; });
    EXPECT_EQ(host.account.balance, credited);
    EXPECT_EQ(user().balance(), credited);
    EXPECT_THAT(StandIns::ledger().unsettled(), IsEmpty());
}

} // namespace
} // namespace kestrova
