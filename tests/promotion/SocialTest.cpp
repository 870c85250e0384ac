#include "commands/thirdParty/FaceBookCommands.h"
#include "common/utils/TextMap.h"
#include "controllers/AttributionController.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/FriendModel.h"
#include "platform/storage/AppFiles.h"
#include "support/StandIns.h"
#include "support/TestClient.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Call = StandInHostPage::Call;

class Social : public testing::Test {
protected:
    // The manufacturer is set before loading so that the loaded client sees it. A test may call
    // this again to load anew, either on another platform or to imitate a restart of the app.
    void start(const std::string& manufacturer) {
        client.settings.manufacturer = manufacturer;
        client.load();
    }
    static IThirdPartyCommands& social() { return *Manager::C().thirdPartyCommansController; }
    /// The calls of the page since the last look.
    static std::vector<Call> calls() { return std::exchange(StandIns::hostPage().calls, {}); }
    // Expected texts are looked up in the loaded text map with the same keys and parameters, so a
    // change of wording breaks no test. The check for an empty result matters: with a missing key
    // both sides of a later comparison could be empty and still match.
    static std::string text(const char* key, const TextParams& params = {}) {
        const std::string found = Manager::M().textMap->getTokenizedText(key, params);
        EXPECT_NE(found, "") << key;
        return found;
    }

    TestClient client;
    int answers = 0;
    // Both callback shapes raise the same counter, so a test can mix operations that pass on an
    // answer with those that merely signal, and check one total.
    const Callback done = [this] { ++answers; };
    const PageCallback answered = [this](const Json&) { ++answers; };
};

TEST_F(Social, EachOperationCallsItsPageFunctionAndListensUnderItsName) {
    // The callback name is what the page must answer to reach the caller. It is absent when no
    // listener may exist, which differs from an empty name: getRequests without an id really does
    // listen under "".
    struct Case {
        Callback operation;
        Call call;
        std::optional<std::string> callbackName;
    };
    const FeedStory story{.title = "t", .caption = "c", .description = "d", .pictureUrl = "p", .bpc = "b"};
    const std::map<std::string, bool> inApplication{{"inApplication", true}};
    const Case cases[] = {
        {[&] { social().openLeaderboard("7"); }, {"openLeaderboard", {"7", 0}}},
        {[&] { social().openLeaderboard("7", done); },
         {"openLeaderboard", {"7", 0, "openLeaderboard"}},
         "openLeaderboard"},
        {[&] { social().inviteFriends25("t", "m"); }, {"inviteFriends25", {"t", "m", ""}}},
        {[&] { social().inviteFriends25("t", "m", "d", done); },
         {"inviteFriends25", {"t", "m", "d", "inviteFriends25"}},
         "inviteFriends25"},
        {[&] { social().openLike({}); }, {"openLike", {}}},
        {[&] { social().openLike(done); }, {"openLike", {"openLike"}}, "openLike"},
        {[&] { social().deleteRequest("r"); }, {"deleteUserRequest", {"r", "deleteUserRequest"}}},
        {[&] { social().deleteRequest("r", answered); },
         {"deleteUserRequest", {"r", "deleteUserRequest"}},
         "deleteUserRequest"},
        {[&] { social().getRequests(answered); }, {"getUserRequests", {""}}, ""},
        {[&] { social().getRequests(answered, "mine"); }, {"getUserRequests", {"mine"}}, "mine"},
        {[&] { social().publishFeed("u", story, answered); },
         {"publishFeed", {"u", "t", "c", "d", "p", " ", " ", "b", " ", "publishFeed"}},
         "publishFeed"},
        {[&] { social().boxOpenPublishFeed(story); },
         {"boxOpenPublishFeed", {"t", "c", "d", "p", " ", " ", "b", " ", PageValue{}}}},
        {[&] { social().inviteFriendsWithGift(); }, {"openSendGift", {"openSendGift"}}},
        {[&] { social().inviteFriendsWithGift(done); }, {"openSendGift", {"openSendGift"}}, "openSendGift"},
        {[&] { social().inviteFriends(done); }, {"openInviteFriends", {"openInviteFriends"}}, "openInviteFriends"},
        {[&] { social().earnCredits(); }, {"earnCredits", {}}},
        {[&] { social().getAllFriends(2, 50); }, {"getAllFriends", {2, 50, ""}}},
        {[&] { social().getAllFriends(2, 50, answered, "all"); }, {"getAllFriends", {2, 50, "all"}}, "all"},
        {[&] { social().getRandomFriends(true, false, answered, "some"); },
         {"getFriends", {inApplication, "some"}},
         "some"},
        {[&] { social().openGameRules(9); }, {"openGameRules", {9}}},
        {[&] { social().openGameRules(9, done); }, {"openGameRules", {9, "openGameRules"}}, "openGameRules"},
        {[&] { social().sendAchievementOpenGraphEvent(12); }, {"postOGAchievement", {12}}},
    };
    // On a phone each operation must make exactly one page call, and the caller must hear nothing
    // until the page answers.
    start("Android");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.call.function);
        answers = 0;
        row.operation();
        EXPECT_THAT(calls(), ElementsAre(row.call));
        EXPECT_EQ(answers, 0);
        // Rows without a callback name try the function's own name and expect nobody to be
        // listening. For example, deleteRequest("r") still sends "deleteUserRequest" to the page,
        // yet answering that name must return false because no callback was given.
        EXPECT_EQ(StandIns::hostPage().answer(row.callbackName.value_or(row.call.function)),
                  row.callbackName.has_value());
        EXPECT_EQ(answers, row.callbackName ? 1 : 0);
    }

    // The same operations run again on a platform without the host page. No page call may be made,
    // and the counter now adds up over the whole table instead of being reset for each row.
    start("Desktop");
    answers = 0;
    for (const Case& row : cases)
        row.operation();
    EXPECT_THAT(calls(), IsEmpty());
    EXPECT_EQ(answers, 2) << "only the two invitations call back";
}

// Nine operations are called but seven posts are expected: gift 64 and the unlocked room must
// leave no call. Comparing the whole list also fixes the order.
TEST_F(Social, PostsCarryTheirTextsAndAPackagedPicture) {
    start("iOS");
    social().sendWinOpenGraphEvent(3, 700);
    social().sendPlayGameOpenGraphEvent(10, 3);
    social().sendBuyGiftOpenGraphEvent(61, "Tea");
    social().sendBuyGiftOpenGraphEvent(64, "Not posted");
    social().sendBuyGiftOpenGraphEvent(127, "Hat");
    social().sendReachRankOpenGraphEvent(2, "Duke");
    social().sendReachLevelOpenGraphEvent(8);
    social().sendFeedGameOpenGraphEvent("de", 1);
    social().unlockRoomOpenGraphEvent(2);

    const std::string folder = "assets/images/open_graph/";
    // Each post holds title, description and picture in that order, and the winning post adds the
    // score. The gift number picks the description as well as the picture: 61 takes description 3,
    // while 127 takes description 2.
    const std::vector<Call> posts{
        {"postOGWinGame",
         {text("winOpenGraphTitle_txt", {"Rummy51"}), text("winOpenGraphDescription_txt", {"700", "Rummy51"}),
          folder + "games_logo/win_3.jpg", 700}},
        {"postOGPlayGame",
         {text("playGameOpenGraphTitle_txt", {"Canasta"}), text("playGameOpenGraphDescription_txt", {"Canasta"}),
          folder + "games_logo/play_10.jpg"}},
        {"postOGBuyGift",
         {text("buyGiftOpenGraphTitle_txt", {"Tea"}), text("buyGiftOpenGraphDescription_3_txt", {"Tea"}),
          folder + "gifts/gift_61.jpg"}},
        {"postOGBuyGift",
         {text("buyGiftOpenGraphTitle_txt", {"Hat"}), text("buyGiftOpenGraphDescription_2_txt", {"Hat"}),
          folder + "gifts/gift_127.jpg"}},
        {"postOGReachRank",
         {text("reachRankOpenGraphTitle_txt", {"Duke"}), text("reachRankOpenGraphDescription_txt", {"Duke"}),
          folder + "ranks/Duke.jpg"}},
        {"postOGReachLevel",
         {text("reachLevelOpenGraphTitle_txt", {"8"}), text("reachLevelOpenGraphDescription_txt"),
          folder + "levels/new_level.jpg"}},
        {"postOGFeedGame",
         {text("feedGameOpenGraphTitle_txt"), text("feedGameOpenGraphDescription_txt"),
          folder + "games_logo/play_1.jpg"}},
    };
    EXPECT_EQ(calls(), posts);
    // Argument 2 is the picture path in every post, so reading it proves that the named file
    // exists. A new post with a different argument order would break this loop.
    for (const Call& post : posts)
        EXPECT_TRUE(AppFiles::current().read(std::get<std::string>(post.arguments[2]))) << post.function;

    // The bonus picture varies between calls, so the test collects what it sees over 100 rounds.
    // If the three pictures are equally likely, the chance of missing one is about 3 × (2/3)^100,
    // which is negligible.
    std::set<PageValue> bonusPictures;
    for (int round = 0; round < 100; ++round) {
        social().sendBonusOpenGraphEvent("Daily", 500);
        const Call post = calls().at(0);
        // The picture is copied from the actual post into the expected one, so this comparison
        // covers only the function and the texts. The set checks the pictures afterwards.
        ASSERT_EQ(post, (Call{"postOGWinBonus",
                              {text("bonusOpenGraphTitle_txt", {"Daily"}),
                               text("bonusOpenGraphDescription_txt", {"500", "Daily"}), post.arguments.at(2)}}));
        bonusPictures.insert(post.arguments[2]);
    }
    const std::string bonus = folder + "daily_bonus/daily_bonus";
    EXPECT_EQ(bonusPictures, (std::set<PageValue>{bonus + "1.jpg", bonus + "2.jpg", bonus + "3.jpg"}));
}

// Two requests may be open at once, so without an id each needs its own numbered name; a shared
// one would let an answer reach the wrong caller. Advancing the client is enough here for the page
// to answer both.
TEST_F(Social, RequestsForFriendsWithoutAnIdListenUnderNamesOfTheirOwn) {
    start("Android");
    social().getAllFriends(0, 10, answered);
    social().getAllFriends(1, 10, answered);
    client.advance();
    const std::vector<Call> asked = calls();
    EXPECT_THAT(std::get<std::string>(asked.at(0).arguments.back()), testing::MatchesRegex("getAllFriends[0-9]+"));
    EXPECT_NE(asked.at(0).arguments.back(), asked.at(1).arguments.back());
    EXPECT_EQ(answers, 2);
}

TEST_F(Social, AGiftThatArrivesIsNotedOnTheFriendAndAnyOtherAnswerGoesToTheCaller) {
    start("Android");
    const auto receiver = make<FriendModel>("77", "", "Ann Other", "Ann", "Other", true);
    int changes = 0;
    const Handle watching = receiver->addEventListener(Consts::FREIEND_CHIPS_SENT, [&] { ++changes; });
    // The id passed last does not reach the page: the request listens under a generated name of
    // the form boxOpenSendRequests plus digits, checked below.
    social().sendGiftChipsRequest("t", "m", "d", receiver, answered, "unused");
    const Call request = calls().at(0);
    const std::string name = std::get<std::string>(request.arguments.back());
    EXPECT_THAT(name, testing::MatchesRegex("boxOpenSendRequests[0-9]+"));
    EXPECT_EQ(request, (Call{"boxOpenSendRequests", {"t", "m", "d", "77", std::vector<std::string>{}, name}}));

    // Null, false, zero and an empty JSON string all count as a gift that did not arrive. The same
    // name is answered four times here and once more below, so the listener has to outlive its
    // first answer.
    for (const char* refusal : {"null", "false", "0", R"("")"})
        StandIns::hostPage().answer(name, Json::parse(refusal).value());
    EXPECT_EQ(answers, 4);
    EXPECT_EQ(changes, 0);

    // Any of the refusals went to the caller, but this answer goes to the friend instead: the
    // counter stays at 4 and the friend announces one change.
    StandIns::hostPage().answer(name, Json::parse(R"({"request": 1})").value());
    EXPECT_EQ(answers, 4);
    EXPECT_EQ(changes, 1);
    // The time is kept in whole days, 86400 seconds each, so second 172800 begins day 2.
    EXPECT_EQ(receiver->giftSentTime(), client.clock.unixSeconds() / 86400);

    social().sendGiftChipsRequest("t", "m");
    const Call toAnyone = calls().at(0);
    EXPECT_EQ(toAnyone.arguments.at(3), PageValue{""});
    social().sendGiftChipsRequest("t", "m", "", nullptr, answered);
    StandIns::hostPage().answer(std::get<std::string>(calls().at(0).arguments.back()), Json::parse("true").value());
    EXPECT_EQ(answers, 5) << "without a receiver, the caller hears of a gift that arrived";
}

// The second login must call back at once, without advancing the client and without another
// permission request.
TEST_F(Social, APhoneAuthenticatesOnceUntilItLogsOut) {
    client.settings.socialAppId = "app";
    start("Android");
    FaceBookCommands commands;
    commands.setConnection(done);
    commands.doLogin();
    EXPECT_EQ(answers, 0);
    client.advance();
    commands.doLogin();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(StandIns::socialNetwork().appId, "app");
    EXPECT_THAT(StandIns::socialNetwork().permissionRequests, ElementsAre("public_profile"));

    commands.doLogout(done);
    client.advance();
    EXPECT_EQ(answers, 3);
    // With the network refusing, a login could succeed only from a remembered session. The count
    // staying at 3, the third being the logout's own callback, shows that logging out forgot it.
    StandIns::socialNetwork().refusing = true;
    commands.doLogin();
    client.advance();
    EXPECT_EQ(answers, 3);
}

// A test profile is configured, yet a phone without the service must not log in with it: no G0
// message may reach the lobby, neither after the tap nor after a reload.
TEST_F(Social, APhoneWithoutTheServiceLogsNobodyIn) {
    client.settings.standInServices = false;
    client.settings.testProfile = {.id = "1001", .firstName = "Tess"};
    for (const char* phone : {"Android", "iOS"}) {
        SCOPED_TRACE(phone);
        start(phone);
        client.tap("facebookLogin_btn");
        client.advance(1s);
        EXPECT_THAT(client.lobby.received("G0"), IsEmpty());

        start(phone);
        EXPECT_THAT(client.lobby.received("G0"), IsEmpty());
        EXPECT_TRUE(client.canTouch("guestLogin_btn")) << "the remembered login has failed too";
    }
}

// The second start begins with an empty event list, so silence for ann shows that her mark
// survived the restart. Bob's event then shows that the mark belongs to the user and not to the
// device.
TEST_F(Social, AOnceOnlyEventIsReportedOncePerUserAcrossRestarts) {
    const auto report = [](const char* user) {
        Manager::M().activePlayerModel->extUserId = user;
        Manager::C().attributionController->reportOnce("Finish Tutorial", "finishTutorialEventSent");
    };
    start("Android");
    report("ann");
    report("ann");
    EXPECT_THAT(StandIns::attribution().events, ElementsAre(Pair("Finish Tutorial", "0")));
    start("Android");
    report("ann");
    EXPECT_THAT(StandIns::attribution().events, IsEmpty());
    report("bob");
    EXPECT_EQ(StandIns::attribution().events.size(), 1U);
}

} // namespace
} // namespace kestrova
