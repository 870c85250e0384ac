/*
 * Sends promotion rules to a client and checks the banners that appear in the lobby and at the
 * table. The helpers build rules as JSON, promote starts from given rules, receiveRules brings
 * later ones, and taps act on the banners by name. What counts is seen from outside: which links
 * the device opened, what was bought and which objects can still be seen or touched. Deposits are
 * answered by hand, so a test decides when a reply arrives.
 */
#include "controllers/promotion/FunnelLobbyBannerView.h"
#include "controllers/promotion/FunnelTableBannerView.h"
#include "controllers/promotion/LobbyBannerView.h"
#include "controllers/promotion/TableBannerView.h"
#include "core/ManagerView.h"
#include "platform/display/Clip.h"
#include "promotion/PromotedClient.h"
#include "views/lobby/LobbyView.h"
#include "views/table/TableView.h"

namespace kestrova {
namespace {

using namespace PromotionsConsts;
using testing::ElementsAre;
using testing::IsEmpty;

class Banners : public PromotedClient {
protected:
    // Takes the record by value, so the location is set on a copy and the caller's material can be
    // used again.
    static json at(const char* location, json record) {
        record["location"] = location;
        return decision(DECISION_SHOW_BANNERS, {record});
    }
    // A material whose tap opens the host as an external link, so device.opened tells which banner
    // was acted on.
    static json link(const std::string& host) {
        return material("/clip", ACTION_OPEN_EXTERNAL_URL, {{"action_param", "http://" + host}});
    }
    static LobbyView& lobbyView() { return *Manager::V().lobbyView; }
    static TableView& tableView() { return *Manager::V().tableView; }

    const std::vector<json> funnel{at(MATIRIAL_LOCATION_FUNNEL_LOBBY, link("lobby")),
                                   at(MATIRIAL_LOCATION_FUNNEL_TABLE, link("table"))};
};

TEST_F(Banners, ABannerStaysAndTakesTapsUntilAnotherReplacesIt) {
    promote({at(MATIRIAL_LOCATION_LOBBY, link("first"))});
    // The view stays while its content changes, so this reference is used again after new rules
    // have arrived.
    BannerView& banner = *lobbyView().lobbyBanner;
    EXPECT_EQ(banner.position(), (Point{250, 700}));
    tap(banner);
    tap(banner);
    receiveRules(rules({at(MATIRIAL_LOCATION_LOBBY, link("second"))}));
    // The new content takes the place of the old instead of lying on top of it.
    EXPECT_EQ(banner.numChildren(), 1);
    tap(banner);
    EXPECT_THAT(device.opened, ElementsAre("http://first", "http://first", "http://second"));

    // A material that cannot be shown also removes the banner before it: nothing is left to tap.
    receiveRules(rules({at(MATIRIAL_LOCATION_LOBBY, material("@broken"))}));
    EXPECT_FALSE(reach(banner));
}

TEST_F(Banners, ActingOnTheFunnelHidesBothOfItsBannersForGood) {
    const auto popup = [](const json& record) { return rules({decision(DECISION_SHOW_FUNNEL_POPUP, {record})}); };
    // Each entry is one way to act on the funnel, tried on a fresh promotion. The popup holding a
    // three-offer is opened and closed first and must leave the banner visible; only the popup
    // with a link hides it.
    const Callback acts[] = {
        [&] { tap("funnelLobbyBanner"); },
        [&] { tap("funnelTableBanner"); },
        [&] {
            receiveRules(popup(threeOffer()));
            tap("promotionPopup.action_mc");
            tap("offer_close_mc");
            EXPECT_TRUE(lobbyView().funnelLobbyBanner->visible()) << "a three-offer does not count";
            receiveRules(popup(link("popup")));
            tap("promotionPopup.action_mc");
        },
    };
    for (const Callback& act : acts) {
        promote(funnel);
        // Only the second act needs the table's banner, so only there is a seat asked for and the
        // lobby's reply sent. The addresses are compared because callbacks cannot be compared with
        // each other.
        if (&act == &acts[1]) {
            Manager::V().lobbyView->sendFindSeatFromTutorial(false);
            lobby.send("AO]]0[111[7");
        }
        act();
        // The same rules arrive again and still ask for both banners, yet these must stay hidden.
        receiveRules(rules(funnel));
        EXPECT_FALSE(lobbyView().funnelLobbyBanner->visible());
        EXPECT_FALSE(tableView().funnelTableBanner->visible());
    }
    EXPECT_THAT(device.opened, ElementsAre("http://lobby", "http://table", "http://popup"));
}

TEST_F(Banners, AThreeOfferOnAFunnelBannerStaysUntilItIsAnsweredAndThenHidesTheFunnel) {
    enum class Deposit { none, credited, failed };
    // One row per way to answer: the banner that is opened, the button that is tapped and what
    // becomes of the deposit. Without a deposit named, the row expects no purchase.
    struct Answer {
        const char* banner;
        const char* target;
        Deposit deposit = Deposit::none;
    };
    // A failed deposit is reported again at the next login, so it comes last.
    const Answer answers[] = {
        {.banner = "funnelLobbyBanner", .target = "offer_action_mc", .deposit = Deposit::credited},
        {.banner = "funnelLobbyBanner", .target = "offer_close_mc"},
        {.banner = "funnelTableBanner", .target = "offer_action_mc", .deposit = Deposit::credited},
        {.banner = "funnelTableBanner", .target = "offer_action_mc", .deposit = Deposit::failed},
    };
    for (const Answer& row : answers) {
        const std::string name = std::string{row.banner} + " " + row.target;
        promote({at(MATIRIAL_LOCATION_FUNNEL_LOBBY, threeOffer()), at(MATIRIAL_LOCATION_FUNNEL_TABLE, threeOffer())});
        // Compared as text, because two plain character pointers would be compared by address.
        if (row.banner == std::string_view{"funnelTableBanner"}) {
            Manager::V().lobbyView->sendFindSeatFromTutorial(false);
            lobby.send("AO]]0[111[7");
        }
        tap(std::string{row.banner} + ".action_mc");
        // Opening the offer is not yet an answer, so the banner stays and both of its buttons take
        // taps.
        EXPECT_TRUE(shows(row.banner)) << name;
        EXPECT_TRUE(canTouch("offer_action_mc")) << name;
        EXPECT_TRUE(canTouch("offer_close_mc")) << name;

        tap(row.target);
        // Accepting buys once and closing buys nothing. The count starts anew for each row and
        // does not add up.
        EXPECT_EQ(bought().size(), row.deposit == Deposit::none ? 0U : 1U) << name;
        if (row.deposit == Deposit::credited)
            credit();
        if (row.deposit == Deposit::failed) {
            advance();
            network.pending("deposit.php").fail();
        }
        // Closed, credited or failed, each answer hides both banners, also the one that was not
        // touched.
        EXPECT_FALSE(lobbyView().funnelLobbyBanner->visible()) << name;
        EXPECT_FALSE(tableView().funnelTableBanner->visible()) << name;
    }
}

TEST_F(Banners, TheFunnelsBannersHangUnderTheHeaderOnAnyStage) {
    promote(funnel);
    const BannerView& lobbyBanner = *lobbyView().funnelLobbyBanner;
    // The height is read from the top bar itself, so the check follows the header and not a fixed
    // number.
    EXPECT_EQ(lobbyBanner.position(), (Point{245, get("topBar_mc")->stageBounds().bottom()}));
    EXPECT_EQ(lobbyBanner.scaleX(), 1) << "a material is made for the screen's pixels";
    EXPECT_EQ(tableView().funnelTableBanner->position(), (Point{312, 66}));
    stage().resize(1280, 720);
    // Resizing the stage moves the banner from x 312 to 452.5; the half pixel is kept and not
    // rounded.
    EXPECT_EQ(tableView().funnelTableBanner->x(), 452.5);
}

TEST_F(Banners, AThreeOfferOnTheTableCanBeAnsweredAndComesBackToItsFirstFrame) {
    enter({.hand = "5H 6H"});
    receiveRules(rules({at(MATIRIAL_LOCATION_TABLE, threeOffer())}));

    tap("action_mc");
    tap("offer_close_mc");
    EXPECT_FALSE(shows("threeOffer"));

    tap("action_mc");
    tap("radio1");
    tap("offer_action_mc");
    // The first deposit is still unanswered, so changing the choice and accepting again buys
    // nothing more: the list holds only "a,1".
    tap("radio2");
    tap("offer_action_mc");
    EXPECT_THAT(bought(), ElementsAre("a,1"));
    credit();
    EXPECT_FALSE(shows("threeOffer"));

    tap("action_mc");
    // Accepted without touching a radio button, after the credited offer has been opened anew from
    // the first frame.
    tap("offer_action_mc");
    advance();
    network.pending("deposit.php").fail();
    tap("offer_close_mc");
    EXPECT_TRUE(canTouch("action_mc")) << "a deposit that fails does not leave the offer open";
}

TEST_F(Banners, ThePressThatLeavesAnOfferDoesNotOpenItAgain) {
    // The offer lies on both frames of this clip, so its close button is there whichever frame is
    // shown. The first press moves the clip on to frame 2 and the second back to frame 1; if the
    // second also counted as an opening press, it would end on 2 again.
    serveClip("/onBothFrames", {offerGroup(2)}, 2);
    promote({at(MATIRIAL_LOCATION_LOBBY, threeOffer("/onBothFrames"))});
    for (const int frame : {2, 1}) {
        tap("offer_close_mc");
        EXPECT_EQ(get("threeOffer")->parent()->ref<Clip>()->currentFrame(), frame);
    }
}

TEST_F(Banners, ALateDepositReplyDoesNotEndALaterOffer) {
    promote({at(MATIRIAL_LOCATION_LOBBY, threeOffer())});
    tap("action_mc");
    tap("offer_action_mc");
    // The first purchase is left without a reply, and a second offer is opened before credit
    // answers it. That reply must not close the new offer.
    tap("offer_close_mc");
    tap("action_mc");
    credit();
    EXPECT_TRUE(canTouch("offer_action_mc"));
    tap("offer_action_mc");
    // With no radio button touched the choice is "b,2", and the list holds just the later
    // purchase.
    EXPECT_THAT(bought(), ElementsAre("b,2"));
}

TEST_F(Banners, ANewBannerEndsTheOfferOfTheOldOne) {
    promote({at(MATIRIAL_LOCATION_LOBBY, threeOffer())});
    tap("action_mc");
    receiveRules(rules({at(MATIRIAL_LOCATION_LOBBY, link("next"))}));
    // The offer was open when the new rules came. The tap must reach the link of the new banner,
    // with nothing bought from the old one.
    tap("action_mc");
    EXPECT_THAT(device.opened, ElementsAre("http://next"));
    EXPECT_THAT(bought(), IsEmpty());
}

} // namespace
} // namespace kestrova
