/*
 * Tests the rules engine without a client: replies are parsed from a fake network, and a recording
 * controller writes down which decisions, banners and chain ends the engine asks for. The
 * fixture's receive() loads rules and run() fires a trigger and returns the calls it caused. By
 * default each decision finishes at once, so run() returns the whole chain; with `waiting` set,
 * the chain stops at each decision until finish() is called.
 */
#include "promotion/Rules.h"
#include "common/promotion/MarketingMaterial.h"
#include "common/promotion/PromotionController.h"
#include "common/utils/Str.h"
#include "platform/data/Random.h"
#include "platform/time/ManualClock.h"
#include "support/FakeNetwork.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrova {
namespace {

using namespace PromotionsConsts;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what the engine asks for; a decision waits until the test finishes it.
class RecordingController final : public PromotionController {
public:
    RecordingController() : PromotionController(false, [](const auto&, const auto&) {}) {}

    void doDecitionInviteFriends25(const Callback& done) override { begin("invite", done); }
    void doDecitionOpenLike(const Callback& done) override { begin("like", done); }
    void doDecitionOpenCashier(const Callback& done) override { begin("cashier", done); }
    void doDecitionOpenSendGift(const Callback& done) override { begin("gift", done); }
    void doDecitionOpenBrag(const Callback& done) override { begin("brag", done); }
    void doDecitionShowPopups(const MaterialList& materials, const Callback& done, bool funnel) override {
        begin((funnel ? "funnel of " : "popups of ") + Str::of(materials.size()), done);
    }
    void showLobbyBanner(const Ref<MarketingMaterial>&) override { calls.emplace_back("lobby banner"); }
    void showTableBanner(const Ref<MarketingMaterial>&) override { calls.emplace_back("table banner"); }
    double getOperandBalance() const override { return counter; }
    double getOperandNumWins() const override { return counter; }
    double getOperandNumLoses() const override { return counter; }
    std::string getPath() const override { return "http://materials.test"; }

    void becomeNewUser() { _newUser = true; }
    // The callback is taken out before it is called, because it may start the next decision, which
    // stores its own. Clearing afterwards would lose that one. A second call without a new
    // decision does nothing.
    void finish() { callIfSet(std::exchange(_done, {})); }

    // One number answers for the balance, the wins and the losses, so the condition's id decides
    // how it is used.
    double counter = 0;
    bool waiting = false;
    std::vector<std::string> calls;

private:
    void begin(const std::string& call, const Callback& done) {
        calls.push_back(call);
        // Stored before finish() runs, which would otherwise find no callback or an old one.
        _done = done;
        if (!waiting)
            finish();
    }

    Callback _done;
    // The end of a chain is noted among the calls, so a run in which nothing happens still yields
    // "complete" and front() has something to read.
    Handle _completion = addEventListener(COMPLETE, [this] { calls.emplace_back("complete"); });
};

class Rules : public testing::Test {
protected:
    // A fixed seed makes the random picks, and so the results, the same in each run.
    Rules() { random.seed(1); }

    // Returns the request unanswered, so that a test can inspect it or let it fail.
    FakeRequest& ask(const FiltersParmas& filters = {}) {
        engine.sendUserFiltersParams(
            filters, "http://web.test/rules", [this] { ++successes; }, [this] { ++failures; });
        return network.pending("/rules");
    }
    void receive(const std::string& reply) { ask().respond(reply); }
    std::vector<std::string> run(int trigger = TRIGGER_LOGIN) {
        engine.calls.clear();
        engine.execute(trigger);
        return engine.calls;
    }

    // The clock, the network and the random source come before the engine, so they are built
    // before it and destroyed after it.
    ManualClock clock;
    FakeNetwork network;
    Random random;
    RecordingController engine;
    int successes = 0;
    int failures = 0;
};

TEST_F(Rules, TheFiltersArePostedAsJson) {
    FakeRequest& request = ask({.pData = "12^34^56",
                                .country = "GB",
                                .firstDepositDate = -1,
                                .langId = "en",
                                .lastDepositDate = 52,
                                .maxDepositAmount = 51,
                                .registrationDate = 53,
                                .userStatus = 2,
                                .vip_id = 60,
                                .numSessions = 54,
                                .balance = 55.5,
                                .lastDepositAmount = 56,
                                .firstDepositAmount = 57,
                                .totalDepositAmount = 58,
                                .averageDepositAmount = 59,
                                .rank_level = 14,
                                .ukey = 42});
    EXPECT_EQ(request.request.method, HttpRequest::Method::post);
    // The keys are in text order, so "100" precedes "20". Of "12^34^56" only the first field is
    // sent, as "80". A date of -1 goes out unchanged, and three keys that no filter fills are sent
    // as null.
    EXPECT_EQ(request.variable("data"),
              R"({"filters":{"100":"en","110":null,"120":null,"130":null,"140":14,"20":2,"50":-1,"51":51,"52":52,)"
              R"("53":53,"54":54,"55":55.5,"56":56,"57":57,"58":58,"59":59,"60":60,"80":"12","90":"GB"},)"
              R"("userData":{"ukey":42}})");
    request.fail();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
}

TEST_F(Rules, ConditionsCompareTheCounters) {
    struct Case {
        // The inside of a JSON object, without its braces.
        const char* condition;
        std::vector<double> holds;
        std::vector<double> fails;
        bool won = false;
    };
    // Counters lose their fraction and are cut to 32 bits: 20.9 counts as 20, and 4294967296 + 15
    // as 15, so both lie in 10 to 20, whose ends belong to it. "N" wants equality, with "3.7" read
    // as 3 and "x" as 0. "C" wants a multiple, so 5 holds at 0, 5 and 10, and a divisor of 0 never
    // holds. The unknown operand 99 reads as 0. Operands 3 and 9 also need a won game, and 4 a
    // lost one.
    const Case cases[] = {
        {R"("id": 1, "type": "R", "value": [10, "-", "20"])", {10, 20.9, 4294967296.0 + 15}, {9, 21, 1e300}},
        {R"("id": 1, "type": "R", "value": [9, ">", 5])", {6}, {5}},
        {R"("id": 1, "type": "R", "value": [0, "<", 5])", {4}, {5}},
        {R"("id": 1, "type": "R", "value": [0, ">=", 5])", {5}, {4}},
        {R"("id": 1, "type": "R", "value": {"0": 0, "1": "<=", "2": 5})", {5}, {6}},
        {R"("id": 1, "type": "R", "value": [5, ">"])", {}, {0, 6}},
        {R"("id": 1, "type": "R", "value": ["x", "-", 5])", {}, {3}},
        {R"("id": 1, "type": "R", "value": [5, "=", 5])", {}, {5}},
        {R"("id": "1", "type": "N", "value": ["3.7"])", {3}, {4}},
        {R"("id": 1, "type": "N", "value": ["x"])", {0}, {1}},
        {R"("id": 1, "type": "N")", {}, {0}},
        {R"("id": 1, "type": "C", "value": [5])", {0, 5, 10}, {7}},
        {R"("id": 1, "type": "C", "value": [0])", {}, {0, 5}},
        {R"("id": 1, "type": "X", "value": [5])", {}, {5}},
        {R"("id": 99, "type": "N", "value": [0])", {7}, {}},
        {R"("id": 3, "type": "N", "value": [2])", {2}, {1}, true},
        {R"("id": 9, "type": "C", "value": [2])", {}, {2}, false},
        {R"("id": 4, "type": "N", "value": [2])", {2}, {1}, false},
        {R"("id": 4, "type": "N", "value": [2])", {}, {2}, true},
    };
    for (const Case& row : cases) {
        // The branch has a like as its only decision, so the first call is "like" if the condition
        // holds and "complete" if not.
        receive(std::string{R"({"1": [{"conditions": [{)"} + row.condition +
                R"(}], "invoke_decisions": -1, "decisions": [{"id": 4, "weight": 100}]}]})");
        engine.win = row.won;
        for (const bool expected : {true, false}) {
            for (const double counter : expected ? row.holds : row.fails) {
                engine.counter = counter;
                EXPECT_EQ(run().front() == "like", expected) << row.condition << " at " << counter;
            }
        }
    }
}

TEST_F(Rules, TheFirstBranchThatHoldsShowsItsBannersAndThenRunsItsChain) {
    json never = branch({decision(DECISION_LIKE)});
    // The counter is 0 and the condition wants 1, so this branch is passed over.
    never["conditions"] = {{{"id", 1}, {"type", "N"}, {"value", {1}}}};
    const json banners =
        decision(DECISION_SHOW_BANNERS,
                 {{{"location", "lobbybanner"}}, {{"location", "elsewhere"}}, {{"location", "tablebanner"}}});
    // Decision 77 is unknown and the like has no weight, so the chain must step over both.
    const json chosen = branch({decision(DECISION_INVITE_25),
                                banners,
                                decision(DECISION_SHOW_POPUPS, {{{"id", 1}}}),
                                decision(77),
                                {{"id", DECISION_LIKE}},
                                decision(DECISION_OPEN_CASHIER)});
    receive(json{{"1", {never, chosen, branch({decision(DECISION_WIN_BRAG)})}}}.dump());

    engine.waiting = true;
    // The banners come first although they are listed second, and they don't hold up the chain.
    // The one for "elsewhere" is dropped, and the third branch is never reached.
    EXPECT_THAT(run(), ElementsAre("lobby banner", "table banner", "invite"));
    for (const char* next : {"popups of 1", "cashier", "complete"}) {
        engine.calls.clear();
        engine.finish();
        EXPECT_THAT(engine.calls, ElementsAre(next));
    }

    // No rules exist for this trigger, so the chain ends at once.
    EXPECT_THAT(run(TRIGGER_END_GAME), ElementsAre("complete"));
    engine.closePopupCallBack();
    EXPECT_THAT(engine.calls, ElementsAre("complete", "complete")) << "an ended chain stays ended";
}

TEST_F(Rules, ATriggerThatStartsNoChainDoesNotRewindTheOneThatWaits) {
    receive(rules({decision(DECISION_INVITE_25), decision(DECISION_LIKE), decision(DECISION_OPEN_CASHIER)}));
    receive(R"({"2": []})");
    engine.waiting = true;
    run();
    engine.finish();
    // Nothing is to be done at the end of the game, so it completes immediately while the like
    // still waits. Finishing the like must then lead to the cashier, not back to an earlier
    // decision.
    run(TRIGGER_END_GAME);
    engine.finish();
    EXPECT_THAT(engine.calls, ElementsAre("complete", "cashier"));
}

TEST_F(Rules, ANewUsersLoginShowsOnlyBanners) {
    const json both =
        branch({decision(DECISION_SHOW_BANNERS, {{{"location", "lobbybanner"}}}), decision(DECISION_OPEN_SEND_GIFT)});
    receive(json{{"1", {both}}, {"2", {both}}}.dump());
    engine.becomeNewUser();
    EXPECT_THAT(run(), ElementsAre("lobby banner", "complete"));
    // The limit applies to the login alone: the same branch runs in full at the end of a game.
    EXPECT_THAT(run(TRIGGER_END_GAME), ElementsAre("lobby banner", "gift", "complete"));
}

TEST_F(Rules, TheInvokeCountPicksDifferentDecisionsAtRandom) {
    json choice = branch({decision(3), decision(4), decision(5), decision(6), decision(7)});
    // Two of the five are picked, 9 is capped at all five, and 0 or -2 picks none. Only -1, which
    // branch() uses, stands for all.
    for (const auto& [invoke, picks] : {std::pair{2, 2U}, {9, 5U}, {0, 0U}, {-2, 0U}}) {
        choice["invoke_decisions"] = invoke;
        receive(json{{"1", {choice}}}.dump());
        std::set<std::string> firsts;
        for (int round = 0; round < 50; ++round) {
            const std::vector<std::string> calls = run();
            // The extra call is "complete". As the set is just as large, no decision was picked
            // twice.
            ASSERT_EQ(calls.size(), picks + 1);
            ASSERT_EQ(std::set(calls.begin(), calls.end()).size(), picks + 1);
            firsts.insert(calls.front());
        }
        // Over 50 rounds each of the five should come first at least once. With no picks,
        // "complete" is always first.
        EXPECT_EQ(firsts.size(), picks > 0 ? 5U : 1U);
    }
}

TEST_F(Rules, TheWeightIsAChanceThatTheSeedRepeats) {
    receive(rules({{{"id", DECISION_LIKE}, {"weight", 30}}}));
    const auto likes = [this] {
        // Seeding inside the function restarts the sequence, so the second series must equal the
        // first.
        random.seed(7);
        std::vector<bool> liked(1000);
        std::generate(liked.begin(), liked.end(), [this] { return run().front() == "like"; });
        return liked;
    };
    const std::vector<bool> liked = likes();
    // A weight of 30 is 30 percent, so about 300 of 1000; the margin of 50 is more than three
    // standard deviations of about 14.5.
    EXPECT_NEAR(static_cast<double>(std::ranges::count(liked, true)), 300, 50);
    EXPECT_EQ(likes(), liked);
}

TEST_F(Rules, AOneTimeDecisionRunsAgainOnlyUnderNewRules) {
    // The weight may be text, and the decision runs once even though the value of
    // "one_time_session" is "0".
    const std::string once = rules({{{"id", DECISION_LIKE}, {"weight", "100"}, {"one_time_session", "0"}}});
    receive(once);
    EXPECT_THAT(run(), ElementsAre("like", "complete"));
    // This reply leaves the login rules alone, so the like still counts as done. Sending the login
    // rules again makes it due once more.
    receive(R"({"2": []})");
    EXPECT_THAT(run(), ElementsAre("complete"));
    receive(once);
    EXPECT_THAT(run(), ElementsAre("like", "complete"));
}

TEST_F(Rules, MalformedRulesKeepWhatCameBeforeTheFault) {
    struct Case {
        const char* reply;
        const char* atLogin;
        const char* atGameEnd;
    };
    // A reply that isn't an object changes nothing. Otherwise each trigger named loses its old
    // rules when its turn comes, and reading stops at the first fault: in the sixth row the brag
    // before the fault is kept, but trigger "2" is never reached and keeps its like. An object
    // serves as a list of branches, and a branch whose decisions are a number is simply empty.
    const Case cases[] = {
        {"<html>", "like", "like"},
        {"[1, 2]", "like", "like"},
        {R"({"1": 5})", "complete", "like"},
        {R"({"1": [7, BRAG]})", "complete", "like"},
        {R"({"1": {"a": BRAG}, "2": [{"conditions": "x", "decisions": 3}]})", "brag", "complete"},
        {R"({"1": [BRAG, {"conditions": [{"value": 5}]}], "2": [BRAG]})", "brag", "like"},
        {R"({"1": [{"conditions": [{"value": "x"}]}, BRAG]})", "complete", "like"},
    };
    for (const Case& row : cases) {
        receive(json{{"1", {branch({decision(DECISION_LIKE)})}}, {"2", {branch({decision(DECISION_LIKE)})}}}.dump());
        // Loading the starting rules has counted as a success too, so the count begins anew. The
        // faulty reply must still report success.
        successes = 0;
        receive(Str::replace(row.reply, "BRAG", branch({decision(DECISION_WIN_BRAG)}).dump()));
        EXPECT_EQ(successes, 1) << row.reply;
        EXPECT_EQ(run().front(), row.atLogin) << row.reply;
        EXPECT_EQ(run(TRIGGER_END_GAME).front(), row.atGameEnd) << row.reply;
    }
}

TEST_F(Rules, AnEndlessChainDoesNotExhaustTheStack) {
    // The list has 100001 entries that are no decisions. Stepping over them by recursion would go
    // as many calls deep, so the engine has to loop.
    receive(R"({"1": [{"invoke_decisions": -1, "decisions": [)" + Str::repeat("0,", 100000) + "0]}]}");
    EXPECT_THAT(run(), ElementsAre("complete"));
}

TEST_F(Rules, OnlyThePlainPopupsCanBeOpenedById) {
    // The rules are only received, never run, so the materials are already listed and fetched on
    // arrival.
    for (const int id : {DECISION_INVITE_25, DECISION_SHOW_FUNNEL_POPUP, DECISION_SHOW_BANNERS, DECISION_SHOW_POPUPS,
                         DECISION_SHOW_POPUPS})
        receive(rules({decision(id, {{{"src", "/" + Str::of(id)}}})}));
    // The same popup received twice is listed twice. The four requests are one for the funnel, one
    // for the banner and two for the popups; the invitation's material is not fetched.
    EXPECT_EQ(engine.openPopupFromBannerMaterialVec.size(), 2U);
    EXPECT_THAT(network.requestsTo("materials.test/3"), IsEmpty());
    EXPECT_EQ(network.requestsTo("materials.test/").size(), 4U);
}

TEST_F(Rules, AMaterialsAddressStaysOnTheMaterialsHost) {
    for (const char* source :
         {"@evil.test/a.png", ".evil.test/a.png", ":81/a.png", ":x@evil.test/", "-evil.test/", "\\@evil.test/"})
        EXPECT_TRUE(MarketingMaterial(engine.getPath(), {.source = source}).failed()) << source;
    EXPECT_TRUE(MarketingMaterial("", {.source = "assets/preloader.clips"}).failed());
    EXPECT_THAT(network.requests, IsEmpty());

    // After the leading slash an "@" is just part of the path, so this source is allowed.
    const MarketingMaterial sound{engine.getPath(), {.source = "/a@b.png"}};
    EXPECT_EQ(network.requests.at(0)->request.url, "http://materials.test/a@b.png");
}

} // namespace
} // namespace kestrova
