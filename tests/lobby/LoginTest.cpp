/*
 * Tests the way from the login screen into the lobby and back: when a login is sent, what it
 * contains, what the reply does to the account, and what a restart or a logout leaves behind. A
 * test loads the client, taps a login button and answers as the fake server, and the G0 bodies
 * that the server collects show how often the login went out. Loading the same client again plays
 * the next start of the app, with the stored settings still there. Bonuses, redirects and lost
 * connections are played by sending bodies or dropping the connection.
 */
#include "common/communication/Message.h"
#include "common/utils/KSTrace.h"
#include "controllers/ComController.h"
#include "controllers/SharedObjectController.h"
#include "controllers/StartupController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/DailyBonusModel.h"
#include "models/LobbyModel.h"
#include "models/TableModel.h"
#include "support/StandIns.h"
#include "support/TestClient.h"
#include "views/lobby/TutorialView.h"
#include "views/windows/MessageWindowsManager.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class Login : public testing::Test {
protected:
    // The profile that a social login uses has to be in the settings before the client loads.
    Login() { client.settings.testProfile = {"1001", "Tess", "Player", "open123456"}; }

    static ActivePlayerModel& user() { return *Manager::M().activePlayerModel; }
    static StartupController& startup() { return *Manager::C().startupController; }
    static SharedObjectController& store() { return *Manager::C().sharedObjectController; }

    std::vector<std::string> logins() const { return client.lobby.received("G0"); }
    // Without a login the index wraps around and at() throws, so the test fails here instead of
    // reading past the end.
    Message lastLogin() const { return Message::parse(logins().at(logins().size() - 1)).value(); }

    // Logs in as a guest without a restart, so whatever the models keep across a logout is still
    // there. The client must have been loaded before.
    void logInAgain(const TestAccount& account) {
        startup().doLogout();
        client.tap("guestLogin_btn");
        client.lobby.send(account.loginReply());
    }

    TestClient client;
};

// The empty reply to C1 holds the greeting back, and until it comes a tap sends nothing. The two
// taps together must still make just one login.
TEST_F(Login, AGuestsLoginWaitsForTheGreetingAndGoesOutOnce) {
    client.lobby.replyTo("C1", {});
    client.load();
    client.tap("guestLogin_btn");
    EXPECT_THAT(logins(), IsEmpty());

    client.lobby.send("C1]]");
    client.tap("guestLogin_btn");
    // The number runs from 0 to 9999 and has no leading zeros.
    EXPECT_THAT(user().firstName, MatchesRegex("Guest_(0|[1-9][0-9]{0,3})"));
    EXPECT_THAT(logins(), ElementsAre("G0]]Windows[[20[1.05[" + user().firstName + "[[[1[1[1[0[1[1[[[[0[m[[1[-[Guest"));
}

TEST_F(Login, ALoginWhileTheConnectionIsBrokenIsNotLost) {
    client.load();
    client.network.connections.back()->fail();
    client.tap("guestLogin_btn");
    client.advance();
    EXPECT_THAT(logins(), SizeIs(1));
}

// A login is repeated after a reconnect only while its reply is outstanding. The first drop
// therefore raises the count to two, and the second, after the reply, leaves it there.
TEST_F(Login, ALoginThatADroppedConnectionLeftUnansweredIsSentAgain) {
    client.load();
    client.tap("guestLogin_btn");
    client.lobby.drop();
    client.advance();
    EXPECT_THAT(logins(), SizeIs(2));

    client.lobby.send(TestAccount{}.loginReply());
    client.lobby.drop();
    client.advance();
    EXPECT_THAT(logins(), SizeIs(2));
}

// The parts of pData fill separate fields of the login. In "5^^^7" the two empty parts are sent as
// 1, which gives 5, 1, 1, 7 in the body.
TEST_F(Login, TheTestProfileGoesOutWithTheConfiguredFields) {
    client.network.serve("/config.php", R"({"lang": "en", "pData": "5^^^7", "bpc": "code", "eqs": "a=b",
                                            "servers": {"lobby": [{"port": 11011}]}})");
    client.load();
    client.tap("facebookLogin_btn");
    EXPECT_THAT(logins(), ElementsAre("G0]]1001[[20[1.05[Tess[Player[[5[1[1[7[1[1[code[a=b[[0[M[[1[-[1001"));
}

// The characters [ ] ^ ~ structure the messages, so a name holding one would shift the fields
// behind it. They are stripped from the names and the mail address. Only the first two words are
// sent, so Roe is dropped, and a single name leaves the second field empty.
TEST_F(Login, AProfileGivesTwoNamesAndNeverASeparator) {
    client.settings.manufacturer = "Android";
    client.load();
    const std::pair<const char*, std::string> names[] = {{"Ann", "Ann["}, {"A[n]n L^e~e Roe", "Ann[Lee"}};
    for (const auto& [name, sent] : names) {
        StandIns::socialNetwork().profile = {"7", name, "[a]@b"};
        client.tap("facebookLogin_btn");
        client.advance();
        EXPECT_EQ(lastLogin().body(), "G0]]7[[20[1.05[" + sent + "[[1[1[1[0[1[1[[[[0[m[a@b[1[-[7");
        startup().doLogout();
    }
}

// The second tap comes while the guest's login is unanswered. Whichever identity was sent last,
// the model must hold the same one, or the reply would be credited to another user.
TEST_F(Login, TheIdentityStaysTheOneThatWasSent) {
    client.load();
    client.tap("guestLogin_btn");
    client.tap("facebookLogin_btn");
    EXPECT_EQ(user().extUserId, lastLogin().text(0));
}

TEST_F(Login, TheReplyFillsTheAccountAndOpensTheLobby) {
    client.load();
    client.tap("guestLogin_btn");
    client.lobby.takeReceived();
    client.lobby.send("G0]key]1[[77[9^1^50~0^1^500^2^25^3^50~0^6^200~0^3^9~[4[2[[1500.5[8[90[10[11[[[14[15[a^b~[~[18");

    // The uncollected bonus of 500 is held back from the 1500.5 that the server reports.
    EXPECT_EQ(user().balance(), 1000.5);
    EXPECT_THAT((std::vector{user().ukey, user().level, user().rank(), user().xp, user().levelXp, user().gamesPlayed,
                             user().gamesWon, user().activeGiftID, user().freerollMeterBalance()}),
                ElementsAre(77, 4, 2, 8, 90, 10, 11, 14, 15));
    EXPECT_THAT(Manager::M().lobbyModel->ringAchievementsList, ElementsAre(ElementsAre("a", "b")));
    EXPECT_EQ(Manager::M().dailyBonusModel->basePrize(), 300);
    EXPECT_EQ(client.message(), "dinamic_bonus_message");
    EXPECT_TRUE(Manager::V().showsScreen("lobby"));
    // The requests carry the token from the reply's header, so it must be stored before the lobby
    // opens.
    EXPECT_THAT(client.lobby.received(), ElementsAre("AQ]key]", "A1]key]P[*[M[-1[0", "AI]key]"));
}

TEST_F(Login, AFloodOfBonusesOpensNoFloodOfWindows) {
    client.logIn({.bonuses = Str::repeat("0^6^200~", 500)});
    // Five hundred bonuses arrive in one reply, but no more than 20 windows open.
    EXPECT_EQ(Manager::V().messageWindowsManager->windows().size(), 20);
}

// A result that is empty, unknown or no number leaves the token unset, although the header carries
// one. With result 1 the lobby opens even if the other fields are malformed or absent.
TEST_F(Login, AnUnknownResultIsIgnoredAndAShortReplyIsSurvived) {
    client.load();
    client.tap("guestLogin_btn");
    for (const char* ignored : {"G0]key]", "G0]key]4", "G0]key]yes"})
        client.lobby.send(ignored);
    EXPECT_EQ(user().loginToken, "");
    EXPECT_TRUE(Manager::V().showsScreen("login"));

    client.lobby.send("G0]key]1[[x[0~[1e99");
    EXPECT_TRUE(Manager::V().showsScreen("lobby"));
}

// The login sent to the second server ends in 2 where the first one has 1. The id 999 is not in
// the map, so the client falls back to the first server, which then hears its second login.
TEST_F(Login, ARedirectLeadsToTheNamedServerOrElseTheFirst) {
    FakeServer second{client.network, 2};
    second.replyTo("C1", {"C1]]"});
    client.load();
    Manager::C().lobbyComController->setServerMap({{222, "second.test", second.port}});
    client.tap("guestLogin_btn");

    client.lobby.send("G0]]3[[[[222");
    client.advance();
    EXPECT_FALSE(client.lobby.connected());
    EXPECT_THAT(second.received(), ElementsAre(StartsWith("C1"), EndsWith("[2[-[Guest")));
    EXPECT_EQ(client.message(), "");

    second.send("G0]]3[[[[999");
    client.advance();
    EXPECT_THAT(logins(), SizeIs(2));
}

TEST_F(Login, AfterARedirectOneTapIsOneLoginAndEveryGreetingStillRepeatsIt) {
    FakeServer second{client.network, 2};
    second.replyTo("C1", {"C1]]"});
    second.replyTo("G0", {TestAccount{}.loginReply()});
    client.load();
    Manager::C().lobbyComController->setServerMap({{222, "second.test", second.port}});
    client.tap("guestLogin_btn");
    store().saveParam("hadFirstRun", true);
    client.lobby.send("G0]]3[[[[222");
    client.advance();
    ASSERT_EQ(user().numSessions, 1);

    startup().doLogout();
    second.takeReceived();
    client.tap("guestLogin_btn");
    client.advance();
    EXPECT_THAT(second.received("G0"), ElementsAre(EndsWith("[2[-[Guest")));
    EXPECT_EQ(user().numSessions, 2);
    // One request of each kind shows that the reply was handled once, even though the client has
    // been through a redirect and a logout.
    for (const char* code : {"AQ", "A1", "AI"})
        EXPECT_THAT(second.received(code), SizeIs(1)) << code;

    // Unlike on a connection without a redirect, the login is repeated here although it has been
    // answered.
    second.drop();
    client.advance();
    EXPECT_THAT(second.received("G0"), SizeIs(2)) << "the server that was redirected to hears the login again";
}

// A remembered login is sent without a tap, and the loading screen covers the buttons until the
// reply comes. The stored guest number 123456 is cut to its first four digits. The saved sound and
// card settings are in force once the user has logged in.
TEST_F(Login, TheNextStartRepeatsTheLoginBehindTheLoadingScreen) {
    client.logIn();
    store().saveParam("guestName", "Guest_123456_x", StoreScope::device);
    store().saveParam("userSound", false);
    store().saveParam("userCardsPrefs", Consts::TILES_DECK);

    client.load();
    EXPECT_FALSE(client.canTouch("guestLogin_btn"));
    EXPECT_EQ(lastLogin().text(4), "Guest_1234_x");
    client.lobby.send(TestAccount{}.loginReply());
    EXPECT_FALSE(client.shows("loading_lbl"));
    EXPECT_EQ(user().numSessions, 2);
    EXPECT_FALSE(Manager::M().lobbyModel->soundFXSettings());
    EXPECT_EQ(Manager::M().tableModel->userCradsTypeSelection(), Consts::TILES_DECK);
}

TEST_F(Login, AWindowThatEndsTheRunCanBeTouchedAboveTheLoadingScreen) {
    // Each starts again with the guest's login remembered, so that the loading screen stays up.
    const struct {
        const char* key;
        std::function<void(TestClient&)> bringAbout;
    } ends[] = {
        {"cantConnectToServer_txt",
         [](TestClient& client) {
             client.lobby.refusing = true;
             client.load();
             // An hour is enough for the client to give up on a server that refuses each attempt.
             client.advance(1h);
         }},
        {"duplicateLogin_txt",
         [](TestClient& client) {
             client.load();
             client.lobby.send("C2]]1");
         }},
        {"banLogin_txt",
         [](TestClient& client) {
             client.load();
             client.lobby.send("C2]]2");
         }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.key);
        // The first case leaves the server refusing, which would keep the next login from getting
        // through.
        client.lobby.refusing = false;
        client.logIn();
        end.bringAbout(client);
        EXPECT_EQ(client.message(), end.key);
        const int quits = client.device.quits;
        EXPECT_NO_THROW(client.tap("btn_mc.btn"));
        EXPECT_EQ(client.device.quits, quits + 1);
    }
}

// The first login is never answered, yet the next start repeats it, so it is remembered when it is
// sent and not when it succeeds. Without the service no login can go out, and the loading screen
// must give way or the user would be stuck behind it.
TEST_F(Login, ARememberedSocialLoginThatFailsUncoversTheButtons) {
    client.load();
    client.tap("facebookLogin_btn");
    client.load();
    EXPECT_THAT(logins(), SizeIs(2));
    EXPECT_FALSE(client.canTouch("guestLogin_btn"));

    // A phone without the social network's service.
    client.settings.manufacturer = "Android";
    client.settings.standInServices = false;
    client.load();
    client.advance(1s);
    EXPECT_THAT(logins(), SizeIs(2));
    EXPECT_TRUE(client.canTouch("guestLogin_btn"));
}

TEST_F(Login, TheTutorialOpensOnAFirstRunAndForANewAccount) {
    // The first two runs have the same input, but by the second the first run has been used up.
    // The third shows that a new account opens the tutorial regardless.
    const std::pair<bool, bool> runs[] = {{false, true}, {false, false}, {true, true}};
    for (const auto& [newUser, tutorial] : runs) {
        client.logIn({.newUser = newUser, .firstRun = true});
        EXPECT_EQ(Manager::V().tutorialView->shown(), tutorial);
    }
}

// No login goes out by itself after a logout, and the next one uses the same connection and still
// carries the old token in its header. The later restart shows the buttons because there is no
// login left to repeat.
TEST_F(Login, ALogoutKeepsTheConnectionAndForgetsTheLogin) {
    client.logIn();
    startup().doLogout();
    client.advance(1s);
    EXPECT_THAT(logins(), SizeIs(1));
    client.tap("facebookLogin_btn");
    EXPECT_THAT(logins().back(), StartsWith("G0]token]1001["));
    EXPECT_EQ(client.lobby.attempts, 1);

    client.lobby.send(TestAccount{}.loginReply());
    startup().doLogout();
    client.load();
    EXPECT_TRUE(client.canTouch("guestLogin_btn"));
}

// Table 7 from the seat reply is the one named in the BD message at logout. The repeated login
// reply in between must not throw the player back to the lobby.
TEST_F(Login, ARepeatedReplyLeavesTheTableOpenAndALogoutLeavesIt) {
    client.logIn();
    Manager::M().tableModel->gameId = Consts::GAME_ID_GIN;
    client.lobby.send("AO]token]0[111[7");
    client.advance();
    client.lobby.send(TestAccount{}.loginReply());
    EXPECT_TRUE(Manager::V().showsScreen("table"));

    startup().doLogout();
    EXPECT_EQ(client.table.lastReceived(), "BD]token]7");
    EXPECT_TRUE(client.canTouch("guestLogin_btn"));
}

// The bonus of 500 is remembered for its user, so a second reply that does not mention it still
// gives 1500 - 500 = 1000. Once it is marked as awarded, the full 1500 counts. Another user starts
// afresh: 900 - 200 = 700 with the mark cleared, and the third, without a bonus, keeps all 50.
TEST_F(Login, OnlyTheUsersOwnUncollectedBonusIsHeldBack) {
    client.logIn({.bonuses = "0^1^500~", .balance = 1500});
    logInAgain({.balance = 1500});
    EXPECT_EQ(user().balance(), 1000);

    DailyBonusModel& bonus = *Manager::M().dailyBonusModel;
    bonus.bonusAwarded = true;
    logInAgain({.balance = 1500});
    EXPECT_EQ(user().balance(), 1500);

    logInAgain({.ukey = 2, .bonuses = "0^1^200~", .balance = 900});
    EXPECT_EQ(user().balance(), 700);
    EXPECT_FALSE(bonus.bonusAwarded);

    logInAgain({.ukey = 3, .balance = 50});
    EXPECT_EQ(user().balance(), 50);
    EXPECT_EQ(bonus.bonusAmount, 0);
}

TEST_F(Login, TheAttributionServiceHearsOfEachUsersFirstLoginOnly) {
    client.logIn({.ukey = 77});
    const auto& service = StandIns::attribution();
    const IThirdPartyStore* const platformStore = Manager::C().thirdPartyStoreController.get();
    logInAgain({.ukey = 77});
    EXPECT_THAT(service.events, ElementsAre(testing::Pair("Login", "0")));
    EXPECT_EQ(service.userId, "77");
    EXPECT_EQ(service.launches, 1);
    // The second login must keep the same store object instead of replacing it.
    EXPECT_THAT(Manager::C().thirdPartyStoreController.get(), AllOf(testing::NotNull(), platformStore));
}

TEST_F(Login, TheTraceHoldsNoCredential) {
    client.settings.manufacturer = "Android";
    client.load();
    client.tap("guestLogin_btn");
    client.lobby.send("G0]s3ssion]1");
    startup().setFbVars({.id = "7", .accessToken = "open123456"});
    client.lobby.send("ZZ]s3ssion]echo[s3ssion[open123456[" + client.settings.cipherKey);

    const std::string log = KSTrace::getLog();
    // This proves that the message was traced, so the checks below do not pass merely because the
    // log is empty.
    EXPECT_THAT(log, HasSubstr("ZZ echo"));
    // An empty value is contained in any text, so the loop also fails if one of these was never
    // set.
    for (const std::string& secret :
         {Manager::deviceId(), user().loginToken, client.settings.testProfile.accessToken, client.settings.cipherKey})
        EXPECT_THAT(log, Not(HasSubstr(secret)));
}

} // namespace
} // namespace kestrova
