#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/TableModel.h"
#include "promotion/PromotedClient.h"
#include "support/PictureFile.h"

namespace kestrova {
namespace {

using namespace PromotionsConsts;
using StandIns::pageCalls;
using testing::ElementsAre;
using testing::IsEmpty;

class Popup : public PromotedClient {
protected:
    /// Shows the materials, in a chain that goes on to a like.
    void show(const std::vector<json>& materials) {
        // A client that is already logged in is kept, so a test can log in first under its own
        // conditions and can call this repeatedly.
        if (!Manager::exists())
            logIn();
        // What an earlier chain still has to do happens before the page calls are cleared;
        // otherwise its like would count towards the new chain.
        advance();
        StandIns::hostPage().calls.clear();
        receiveRules(rules({decision(DECISION_SHOW_POPUPS, materials), decision(DECISION_LIKE)}));
    }
    bool open() const { return shows("promotionPopup"); }
    // A count of 0 means the chain is stuck and 2 that it was moved on twice, so both fail.
    bool chainWentOnOnce() const { return !open() && std::ranges::count(pageCalls(), "openLike") == 1; }
    void tapPicture() { tapAt({width / 2.0, 200}); }
    void tapBeside() { tapAt({2, 2}); }
    // The picture is found by position, as the first child beside the close button, so this relies
    // on the popup adding it before its other children.
    Rect pictureBounds() const {
        return get<Container>("promotionPopup.close_btn")->parent()->getChildAt(0)->stageBounds();
    }
};

TEST_F(Popup, ShowsItsMaterialsInTurnAsTheyLoad) {
    // Nothing is served for "/slow", so its request stays pending. The popup must keep the given
    // order and wait for it rather than start with a later material.
    show({material("/slow"), material("/picture"), material("/clip")});
    advance(1s);
    EXPECT_FALSE(open());
    network.pending("/slow").respond(R"({"format": "kestrova-clips/1", "root": "R", "templates": {"R": {"children": )" +
                                     json{part("action_mc", 0), offerGroup(1)}.dump() + "}}}");
    advance(10ms);
    EXPECT_FALSE(canTouch("quickPlay_btn"));
    tap("offer_close_mc");
    tap("promotionPopup.close_btn");
    EXPECT_TRUE(canTouch("action_mc"));
    // Two of the three materials are closed by now, but the like has to wait for the last one.
    EXPECT_THAT(pageCalls(), IsEmpty());
    tapBeside();
    EXPECT_TRUE(chainWentOnOnce());
    EXPECT_TRUE(canTouch("quickPlay_btn"));
}

// Each material here is unusable in its own way, and the popup must pass over all of them without
// ever stalling the chain.
TEST_F(Popup, SkipsWhatCannotBeShownOrAnswered) {
    network.serve("/garbage", "\x89PNG and no more");
    network.serve("/huge", pngFile(2100, 10));
    network.serve("/disguised", pngFile(10, 10));
    network.serve("/reaching", R"({"format": "kestrova-clips/1", "root": "R", "templates": {"R": {}},
        "art": {"a": {"svg": "<svg><image href='http://evil.test/a.png'/></svg>"}}})");
    serveClip("/noAction", {part("close_mc", 0)});
    serveClip("/noClose", {part("action_mc", 0)});
    const json picture{{"mime_type", "image/png"}};
    // "/disguised" goes without the picture override, so material() declares it as JSON while the
    // host delivers a PNG.
    show({material("/garbage", 1, picture), material("/huge", 1, picture), material("/disguised"),
          material("/reaching"), material("@evil.test/picture"), material("/noAction"), material("/noClose"),
          material("/missing")});
    // The chain can't go on before this request ends, because until then the last material might
    // still be shown.
    network.pending("/missing").fail();
    advance(10ms);
    EXPECT_TRUE(chainWentOnOnce());
    // Neither the image linked inside "/reaching" nor the material address that starts with "@"
    // may cause a request to the other host.
    EXPECT_THAT(network.requestsTo("evil.test"), IsEmpty());

    show({});
    EXPECT_TRUE(chainWentOnOnce());
}

TEST_F(Popup, NoClipCanCoverTheWayOut) {
    // The area reaches 5000 units from the clip's origin in each direction and is the last child,
    // so it lies over both buttons and under the tap at (2, 2). That tap must close the popup all
    // the same.
    const json everywhere{{"type", "area"}, {"x", -5000}, {"y", -5000}, {"w", 10000}, {"h", 10000}};
    const json cover{{"bounds", {0, 0, 2000, 1500}}, {"children", {everywhere}}};
    serveClip("/greedy", {part("action_mc", 0), part("close_mc", 100), cover});
    show({material("/greedy")});
    ASSERT_TRUE(open());
    tapBeside();
    EXPECT_TRUE(chainWentOnOnce());
}

TEST_F(Popup, IsEnlargedWhereThereIsRoomAndNeverCutOff) {
    struct Case {
        int stageWidth, stageHeight;
        Rect bounds;
    };
    // The picture is 600 × 400. The second stage shows it at that size and the first at 1.8 times.
    // On the third the height is the limit: 56.25 + 663.75 = 720 ends exactly at the lower edge,
    // the width follows as 663.75 × 600 / 400 = 995.625, and centring gives x = (1560 − 995.625) /
    // 2 = 282.1875.
    const Case cases[] = {
        {2048, 1536, {484, 120, 1080, 720}},
        {1024, 768, {212, 60, 600, 400}},
        {1560, 720, {282.1875, 56.25, 995.625, 663.75}},
    };
    for (const Case& row : cases) {
        width = row.stageWidth;
        height = row.stageHeight;
        // Each row needs its own login after the size is set, since show() would keep the client
        // of the row before.
        logIn();
        show({material("/picture", 1, {{"style", {{"width", "600"}}}})});
        for (const auto side : {&Rect::x, &Rect::y, &Rect::width, &Rect::height})
            EXPECT_NEAR(pictureBounds().*side, row.bounds.*side, 0.01) << width;

        // A resize to the same size must change nothing, which fails if the layout scales the
        // current bounds again instead of starting from the picture's own size.
        const Rect before = pictureBounds();
        stage().dispatchEvent(Event{Stage::RESIZE});
        EXPECT_EQ(pictureBounds(), before);
    }
}

TEST_F(Popup, CountsDownToTheEndOfTheOffer) {
    // Logging in comes before the end times are computed, so any time the login takes doesn't
    // shorten the countdowns.
    logIn();
    const auto endingIn = [this](int seconds) { return json{{"expired_date", clock.unixSeconds() + seconds}}; };
    show(
        {material("/clip", 1, endingIn(90061)), material("/offer", 1, endingIn(0)), material("/clip", 1, endingIn(3))});
    // "soon" is the clip's own text, which stays until the countdown first ticks. Then 90061 s =
    // 25 × 3600 + 61 reads 25:01:01, as hours aren't carried into days.
    EXPECT_EQ(text("promotionPopup.timer_lbl"), "soon");
    advance(250ms);
    EXPECT_EQ(text("promotionPopup.timer_lbl"), " 25:01:01");
    tapBeside();
    tapBeside();
    advance(10s);
    // Ten seconds have passed on an offer of three, and the label rests on the last second instead
    // of reaching zero or going negative.
    EXPECT_EQ(text("promotionPopup.timer_lbl"), " 0:00:01");

    // An offer that has already ended never ticks, so the clip's text remains.
    show({material("/clip", 1, endingIn(0))});
    advance(1s);
    EXPECT_EQ(text("promotionPopup.timer_lbl"), "soon");

    json offer = threeOffer();
    offer.update(endingIn(59));
    show({offer});
    // The three-offer has its timer only in the second frame, which this tap opens.
    tap("action_mc");
    advance(250ms);
    EXPECT_EQ(text("threeOffer.timer_lbl"), " 0:00:59");
}

TEST_F(Popup, EveryActionDoesItsWorkAndLetsTheChainGoOn) {
    struct Case {
        int action;
        std::string parameter;
        std::string effect;
        bool leavesFullScreen = false;
    };
    // An empty effect means that nothing is seen outside the popup. The "file:" address still
    // leaves full screen but must not be opened, while the scheme in capitals is accepted.
    const Case cases[] = {
        {1, "", "cashier", true},
        {2, "501", "bought a,501", true},
        {3, "", "openInviteFriends", true},
        {5},
        {6, "HTTPS://example.test/a", "HTTPS://example.test/a", true},
        {6, "file:///etc/passwd", "", true},
        {7, "", "openSendGift", true},
        {8},
        {9},
        {10},
        {11, "4", "openLeaderboard", true},
        {12},
        {13, "502", "bought a,502"},
        {14},
        {16},
        {18},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.action);
        show({material("/picture", row.action, {{"action_param", row.parameter}, {"external_param", "a"}}),
              material("/clip")});
        // Only requests made by this row's tap may count, as the cashier is recognised by its
        // request.
        network.requests.clear();
        stage().setFullScreen(true);
        tapPicture();
        EXPECT_EQ(stage().fullScreen(), !row.leavesFullScreen);
        EXPECT_EQ(promotions().buyItemCallback != nullptr, row.action == ACTION_BUY_ITEM);

        // The first trace found is the effect. Each branch also ends what the popup may be waiting
        // for and uses up the trace, so that the next row starts without it: the purchase is
        // credited, the opened address taken out, the cashier request failed.
        std::string effect;
        if (!bought().empty()) {
            effect = "bought " + bought().front();
            credit();
        } else if (!device.opened.empty()) {
            effect = std::exchange(device.opened, {}).front();
        } else if (!network.requestsTo("/cashier/").empty()) {
            effect = "cashier";
            network.pending("/cashier/").fail();
        } else if (!pageCalls().empty()) {
            effect = pageCalls().front();
        }
        advance();
        EXPECT_EQ(effect, row.effect);
        // `close_mc` belongs to the clip behind the picture, so this tap works only if the action
        // has let the popup go on to its next material.
        tap("close_mc");
        EXPECT_TRUE(chainWentOnOnce());
    }
}

TEST_F(Popup, AThreeOfferBuysTheChosenPackageOnce) {
    show({threeOffer()});
    // In the first frame this button only leads to the choices, so nothing may be bought yet.
    tap("action_mc");
    EXPECT_THAT(bought(), IsEmpty());
    tap("radio1");
    tap("radio3");
    // The point is taken once, so the second tap lands on the same spot whatever the first one did
    // to the button. It must not buy again.
    const Point buy = pointOf("offer_action_mc");
    tapAt(buy);
    tapAt(buy);
    EXPECT_THAT(bought(), ElementsAre("c,3"));
    EXPECT_TRUE(open());
    credit();
    EXPECT_TRUE(chainWentOnOnce());

    // The single-frame offer is bought without touching a choice, so the one preset in the clip
    // counts: the second, product "b" as package 2.
    show({threeOffer("/flatOffer")});
    tap("offer_action_mc");
    EXPECT_THAT(bought(), ElementsAre("b,2"));
}

TEST_F(Popup, AThreeOfferThatIsLeftOrHasNoChoiceBuysNothing) {
    // No choice is numbered 0, so none of the three is marked as chosen.
    serveClip("/undecided", {offerGroup(0)});
    show({threeOffer(), threeOffer("/undecided"), threeOffer("/picture"), threeOffer()});
    // The four offers end in turn by their close button, by buying without a choice, by a tap on a
    // picture that has no choices, and by a tap beside the second frame.
    tap("action_mc");
    tap("offer_close_mc");
    tap("offer_action_mc");
    tapPicture();
    tap("action_mc");
    tapBeside();
    EXPECT_TRUE(chainWentOnOnce());
    EXPECT_THAT(bought(), IsEmpty());

    // The last material listed is the fourth offer, which was left in its second frame. Only the
    // first frame has `action_mc`, so being able to touch it proves the rewind.
    promotions().doDecitionShowPopups({promotions().openPopupFromBannerMaterialVec.back()}, {}, false);
    EXPECT_TRUE(canTouch("action_mc")) << "the offer that was abandoned begins anew";
}

TEST_F(Popup, AWaitThatDragsOnCanBeLeft) {
    const json offer =
        material("/picture", ACTION_OPEN_CASHIER_OFFER, {{"action_param", "1"}, {"external_param", "a"}});
    logIn();
    StandIns::hostPage().answering = false;
    show({offer, material("/picture", ACTION_OPEN_INVITE_FRIENDS), material("/slow"), material("/clip")});
    // A tap beside doesn't end a wait, and the button for giving up appears only after a while.
    const auto giveUp = [this] {
        tapBeside();
        EXPECT_FALSE(shows("giveUp_btn"));
        advance(3s);
        tap("giveUp_btn");
    };
    tapPicture();
    advance();
    // The failed deposit leaves the purchase uncredited, so the popup goes on waiting.
    network.pending("deposit.php").fail();
    giveUp();
    tapPicture();
    giveUp();
    // This wait is for "/slow" to load, so no tap on a picture comes before it.
    giveUp();

    // The answer arrives after its wait was given up. It must neither close the clip now on screen
    // nor run the like early.
    StandIns::hostPage().answer("openInviteFriends");
    tap("close_mc");
    EXPECT_TRUE(chainWentOnOnce());
}

TEST_F(Popup, ALaterPurchaseDoesNotMoveAnotherChain) {
    show({material("/picture", ACTION_BUY_ITEM, {{"action_param", "1"}, {"external_param", "a"}}), material("/clip")});
    tapPicture();
    credit();
    // The callback outlives the purchase it was set for, so calling it again stands for a later
    // purchase.
    ASSERT_TRUE(promotions().buyItemCallback);
    promotions().buyItemCallback();
    EXPECT_TRUE(canTouch("close_mc")) << "nor the next material of its own popup";
    tap("close_mc");
    advance();

    // Without answers the new chain stands still at the invitation, so a like among the calls
    // could only come from the old callback.
    StandIns::hostPage().answering = false;
    StandIns::hostPage().calls.clear();
    receiveRules(rules({decision(DECISION_INVITE_25), decision(DECISION_LIKE)}));
    ASSERT_TRUE(promotions().buyItemCallback);
    promotions().buyItemCallback();
    EXPECT_THAT(pageCalls(), ElementsAre("inviteFriends25"));
}

TEST_F(Popup, APopupOpenedByIdTakesOverTheScreenAndTheChain) {
    // This decision has no weight, so the chain passes over it, yet its materials can still be
    // opened by id.
    const json target{{"id", DECISION_SHOW_POPUPS},
                      {"value", {material("/offer", 12, {{"id", 3}}), material("/clip", 12, {{"id", 7}})}}};
    const auto opener = [](const char* id) {
        return decision(DECISION_SHOW_FUNNEL_POPUP, {material("/picture", ACTION_OPEN_POPUP, {{"action_param", id}})});
    };
    promote({opener("8"), decision(DECISION_LIKE)});
    tapPicture();
    EXPECT_TRUE(chainWentOnOnce()) << "there is nothing to open yet";

    // Only the clip has `close_mc`, which tells the two apart: "8" opens the clip with id 7, while
    // "7" and the out-of-range "-9e99" open the offer with id 3.
    for (const auto& [id, opensTheFirst] : {std::pair{"8", false}, {"7", true}, {"-9e99", true}}) {
        advance();
        StandIns::hostPage().calls.clear();
        receiveRules(rules({target, opener(id), decision(DECISION_LIKE)}));
        tapPicture();
        EXPECT_EQ(shows("close_mc"), !opensTheFirst) << id;
        EXPECT_THAT(pageCalls(), IsEmpty());
        tap("action_mc");
        EXPECT_TRUE(chainWentOnOnce());
    }
}

TEST_F(Popup, ATriggerThatFiresAgainLeavesOnePopup) {
    show({material("/clip", ACTION_OPEN_EXTERNAL_URL, {{"action_param", "http://example.test"}})});
    // The login rules run a second time while the first popup is open. A popup left underneath
    // would keep open() true, and a second chain would add another like.
    promotions().execute(TRIGGER_LOGIN);
    tap("action_mc");
    EXPECT_EQ(device.opened.size(), 1U);
    EXPECT_TRUE(chainWentOnOnce());
}

using Triggers = PromotedClient;

TEST_F(Triggers, TheDecisionsReachThePageTheTableAndTheCashier) {
    logIn();
    // Both flags are set so the test can tell which one the decisions clear: the table's, not the
    // promotions' own.
    Manager::M().tableModel->win = promotions().win = true;
    receiveRules(rules({decision(3), decision(4), decision(5), decision(6), decision(7)}));
    EXPECT_THAT(pageCalls(), ElementsAre("inviteFriends25", "openLike", "openSendGift"));
    EXPECT_EQ(StandIns::hostPage().calls[0].arguments[0], PageValue{"Invite your friends"});
    EXPECT_FALSE(Manager::M().tableModel->win);
    EXPECT_TRUE(promotions().win);
    EXPECT_EQ(network.requestsTo("/cashier/").size(), 1U);
}

TEST_F(Triggers, OnlyTheDecisionsThatOpenASystemDialogLeaveFullScreen) {
    logIn();
    for (const auto& [id, leaves] : {std::pair{DECISION_INVITE_25, true},
                                     {DECISION_LIKE, true},
                                     {DECISION_WIN_BRAG, false},
                                     {DECISION_OPEN_SEND_GIFT, true},
                                     {DECISION_OPEN_CASHIER, true}}) {
        // Full screen is turned on again for each decision, as the one before may have left it.
        stage().setFullScreen(true);
        receiveRules(rules({decision(id)}));
        EXPECT_EQ(stage().fullScreen(), !leaves) << id;
    }
}

TEST_F(Triggers, EachOperandReadsItsOwnCounter) {
    logIn({.balance = 11});
    user().numGames = 12;
    user().numWin = 13;
    user().numLose = 14;
    user().numWinInRow = 15;
    user().numLoseInRow = 16;
    user().numSessions = 17;
    int operand = 0;
    // The counters all differ, so an operand that reads the wrong one fails its condition.
    // Operands 7 and 8 share the sessions, 9 reads the wins again and 10 the games.
    for (const int counter : {11, 12, 13, 14, 15, 16, 17, 17, 13, 12}) {
        json test = branch({decision(DECISION_LIKE)});
        test["conditions"] = {{{"id", ++operand}, {"type", "N"}, {"value", {counter}}}};
        // Operands 3 and 9 hold only after a won game and 4 only after a lost one, which setting
        // the flag for odd operands satisfies.
        promotions().win = operand % 2 == 1;
        receiveRules(json{{"1", {test}}}.dump());
        // The calls add up over the rounds, so each operand must add exactly one like.
        EXPECT_EQ(std::ssize(pageCalls()), operand);
    }
}

TEST_F(Triggers, TheLoginTriggerSparesAFirstSessionAndWaitsForTheWheel) {
    const TestAccount withBonus{.bonuses = "0^1^500^0^0^0^0~"};
    promote({decision(DECISION_LIKE)}, {.firstRun = true, .bonuses = withBonus.bonuses});
    EXPECT_FALSE(shows("dailyBonusView"));
    EXPECT_THAT(pageCalls(), IsEmpty());

    logIn(withBonus);
    lobby.send("AI]]0");
    // Failed rules count as loaded too, but they don't bring up the wheel.
    network.pending(Consts::CONDITION_URL).fail();
    EXPECT_TRUE(promotions().promotionLoaded());
    EXPECT_FALSE(shows("dailyBonusView"));

    receiveRules(rules({decision(DECISION_LIKE)}));
    // This reply names no trigger, so the login rules stay. Arriving while the wheel is open, it
    // must neither start the chain early nor make it run twice.
    receiveRules("{}");
    tap("spin_btn");
    advance(10s);
    EXPECT_THAT(pageCalls(), IsEmpty());
    tap("collect_btn");
    advance(10s);
    EXPECT_FALSE(shows("dailyBonusView"));
    EXPECT_THAT(pageCalls(), ElementsAre("openLike"));
}

} // namespace
} // namespace kestrova
