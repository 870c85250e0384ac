/*
 * Walks through the lobby as a player would, by touches and typing, with the client connected to a
 * host in the same program. A journey sets up the host's account, logs in and then compares what
 * the screen shows with what the host has recorded, such as the table order or the balance. Time
 * moves when a test advances it or awaits a condition, so each animation has to be given its time
 * before the next touch. Errors gathered on the way fail the journey at its end.
 */
#include "common/utils/TextMap.h"
#include "common/utils/Utils.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/LobbyModel.h"
#include "models/TableModel.h"
#include "support/HostedClient.h"
#include "support/TablePlayer.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

/// A player's ways through the lobby, by touch alone, against the test host.
struct LobbyJourney : testing::Test, HostedClient {
    LobbyJourney() {
        settings.manufacturer = "Android";
        host.web.serveFile(Consts::CONDITION_URL, "{}");
    }
    // Runs before the HostedClient part is destroyed, so the list of errors is still there to be
    // read.
    ~LobbyJourney() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    void playFromTutorial() {
        tap("skip_btn");
        advance(1s);
        tap("playNow_btn");
        awaitSeat();
    }

    void goHome() {
        tap("home_btn");
        // Waits for the host to drop the order, which shows that the message arrived and not just
        // that the screen changed.
        await("the table to close", [&] { return !host.tables.order(); });
    }

    /// A new guest's only way out of the tutorial leads through a table.
    void reachLobby() {
        // Logs in, so an account that must have a certain level, rank or balance from the start
        // has to be set up before this call.
        logIn();
        playFromTutorial();
        goHome();
    }

    void chooseFromMenu(const std::string& entry) {
        tap("options_btn");
        // The menu needs this time to open before its entries can be touched, and again to close
        // before what lies beneath can.
        advance(600ms);
        tap("settingsMenu_mc." + entry);
        advance(600ms);
    }

    void awaitSeat() {
        // The table's screen may show before the player has a seat, so both are required.
        await("a seat", [] { return Manager::V().showsScreen("table") && Manager::M().tableModel->activePlayer; });
    }

    /// The pointer stands at the wheel's right.
    std::string prizeAtPointer() const {
        // Sorts the labels by their position on the screen, so the last one is the rightmost.
        // Labels at the same height above and below the axle may share a key and overwrite each
        // other, which does not change the last one.
        std::map<double, std::string> prizesByX;
        for (int slice = 0; slice < 16; ++slice) {
            const Ref<TextField> label = get<TextField>("slice" + Str::of(slice));
            prizesByX[label->stageBounds().center().x] = label->text();
        }
        return prizesByX.rbegin()->second;
    }

    void pickGame(int item) {
        tap("gameType_btn");
        advance(1s);
        tap("game_" + Str::of(item));
        advance(1s);
    }

    void leaveTable() {
        chooseFromMenu("leaveTable_btn");
        await("the lobby", [] { return Manager::V().showsScreen("lobby"); });
    }

    static std::string textOf(std::string_view key) { return Manager::M().textMap->getText(key); }

    // Formats the host's figure as the English lobby does, so the two can be compared as text.
    std::string hostsBalance() const { return Utils::convertToSeperatedNumber(host.account.balance, "en"); }
};

TEST_F(LobbyJourney, ANewGuestGoesFromTheTutorialToATrainerTableAndHome) {
    logIn();
    playFromTutorial();
    EXPECT_EQ(host.tables.order()->type, Consts::TYPE_TRAINER);
    EXPECT_EQ(host.tables.order()->stake, 200);

    chooseFromMenu("rules_btn");
    // Panels are numbered from 1 in the order of the game menu, so this is the third game, Rummy
    // 51.
    EXPECT_TRUE(shows("Rules_3_mc"));
    tap("close_btn");
    goHome();
    EXPECT_TRUE(canTouch("quickPlay_btn"));
}

TEST_F(LobbyJourney, EachGameAtATableHasItsRulesAndTheHeaderOffersTheTablesEntries) {
    reachLobby();
    // The first number is the game's place in the menu, from 0. Its panel has the next higher one:
    // Gin is item 0 and has Rules_1_mc.
    const std::pair<int, std::string> games[] = {{0, "ginRules_title_lbl"},
                                                 {1, "rummyRules_title_lbl"},
                                                 {2, "rummy51Rules_title_lbl"},
                                                 {3, "oklahomaRules_title_lbl"},
                                                 {4, "rummy40Rules_title_lbl"}};
    for (const auto& [item, title] : games) {
        SCOPED_TRACE(title);
        pickGame(item);
        tap("quickPlay_btn");
        tap("play_btn");
        awaitSeat();
        tap("options_btn");
        advance(600ms);
        for (const char* const entry : {"rules_btn", "leaveTable_btn", "tutorial_btn", "settings_btn", "support_btn"})
            EXPECT_TRUE(canTouch(std::string{"settingsMenu_mc."} + entry)) << entry;
        // These two belong to the lobby's menu and must not appear at a table.
        for (const char* const entry : {"backToTable_btn", "logOut_btn"})
            EXPECT_FALSE(shows(std::string{"settingsMenu_mc."} + entry)) << entry;
        // A touch beside the menu closes it, so that the next call can open it afresh.
        tap("modal_btn");
        advance(600ms);

        chooseFromMenu("rules_btn");
        const std::string rules = "Rules_" + Str::of(item + 1) + "_mc";
        ASSERT_TRUE(shows(rules));
        EXPECT_EQ(text(rules + ".title_lbl"), textOf(title));
        tap(rules + ".close_btn");
        EXPECT_FALSE(shows(rules));
        leaveTable();
        EXPECT_FALSE(shows("home_btn"));
    }
}

TEST_F(LobbyJourney, ALevelRiseAtTheEndOfAGameIsCongratulated) {
    reachLobby();
    // One point short of the next level, so that whatever a finished round earns is enough. It is
    // set after the login, as the rise must happen at the table.
    host.account.xp = host.account.levelXp - 1;
    TablePlayer player{*this};
    player.sitDown(Consts::GAME_ID_RUMMY);
    player.playRound();
    advance(2s);
    ASSERT_TRUE(shows("LevelUpView_mc"));
    EXPECT_EQ(text("LevelUpView_mc.level_txt"), Str::of(host.account.level));
    EXPECT_EQ(text("level_txt"), Str::of(host.account.level));

    // The panel must stay when the touch misses it, and closes by its own button.
    tapAt({5, 760});
    EXPECT_TRUE(shows("LevelUpView_mc")) << "beside the panel";
    tap("LevelUpView_mc.btn");
    EXPECT_FALSE(shows("LevelUpView_mc"));
}

TEST_F(LobbyJourney, TheFreerollOpensAtLevel27WithAFullMeterAndMakesRummy51TheGame) {
    host.account.level = 27;
    host.account.freerollMeter = 3000;
    reachLobby();
    // Starts from Gin, so the Rummy 51 at the end can only come from the freeroll.
    pickGame(0);
    tap("freerollPlay_btn");
    awaitSeat();
    const host::TableOrder& order = *host.tables.order();
    EXPECT_EQ(order.gameType, Consts::GAME_TYPE_PROMOTION);
    EXPECT_EQ(order.stake, 0);
    EXPECT_EQ(order.gameId, Consts::GAME_ID_RUMMY51);
    EXPECT_EQ(order.category, "J");
    goHome();
    EXPECT_EQ(text("gameType_txt"), textOf("rummy51_lbl"));
}

TEST_F(LobbyJourney, TheSliderChoosesTheStakeAndTwoGamesStayOutOfReach) {
    reachLobby();
    tap("gameType_btn");
    advance(1s);
    for (const char* const comingSoon : {"game_5", "game_6"}) {
        tap(comingSoon);
        advance(1s);
        EXPECT_EQ(get<TextField>(std::string{comingSoon} + ".game_lbl")->textColor(), 0x999999);
    }
    // The touches on the two grey entries have left the earlier choice in place.
    EXPECT_EQ(Manager::M().lobbyModel->findSeatGameId, Consts::GAME_ID_RUMMY51);
    tap("modal_btn");
    advance(1s);

    tap("quickPlay_btn");
    // One stake is 820 / 6 design units wide. Three make 410, which is 205 pixels on a screen of
    // half the size.
    const Point grip = pointOf("scrollbarHandle_mc");
    // Three stakes on, at half the design size.
    drag(grip, grip + Point{3 * 820.0 / 6 / 2, 0});
    EXPECT_EQ(text("stake_lbl"), "$1000");
    tap("play_btn");
    awaitSeat();
    EXPECT_EQ(host.tables.order()->stake, 1000);
    EXPECT_EQ(host.tables.order()->gameId, Consts::GAME_ID_RUMMY51);
}

TEST_F(LobbyJourney, TheCountdownRunsToTheServersMidnight) {
    reachLobby();
    // Just over a minute, so that the display must have changed at least once since the lobby
    // opened.
    advance(61s);
    const std::vector<std::string> shown = Str::split(text("nextBonusTimer_txt"), ':');
    ASSERT_EQ(shown.size(), 3);
    const int left = Number::integer(shown[0]) * 3600 + Number::integer(shown[1]) * 60 + Number::integer(shown[2]);
    constexpr int day = 86400;
    // The remainder is the time since midnight UTC. With 3600 seconds left, the display may show
    // from 3479 to 3601, which allows for seconds that were cut off.
    const int untilMidnight = day - static_cast<int>(Clock::current().unixSeconds() % day);
    // The server's seconds are not counted.
    EXPECT_NEAR(left, untilMidnight - 60, 61);
}

TEST_F(LobbyJourney, SettingsSurviveARestart) {
    reachLobby();
    chooseFromMenu("settings_btn");
    tap("soundSwitch_mc");
    tap("settingsView.tiles_btn");
    tap("he_flag_mc");
    // The language is set before its texts have arrived, so the wait covers both.
    await("the Hebrew texts", [] { return Manager::M().lobbyModel->langId == "he" && Manager::M().textMapLoaded; });
    advance(1s);
    tap("settingsView.close_btn");

    // Keeps the bonus wheel from opening at the next login, where it would cover the lobby.
    host.lobby.bonusGranted = true;
    logIn();
    // Both sides would agree in English too, so the line below has to confirm the language.
    EXPECT_EQ(text("quickPlay_lbl"), textOf("quickPlay_lbl"));
    EXPECT_EQ(Manager::M().lobbyModel->langId, "he");
    chooseFromMenu("settings_btn");
    // The frames "on" and "off", "cards" and "tiles".
    EXPECT_EQ(get<Clip>("soundSwitch_mc")->currentFrame(), 2);
    EXPECT_EQ(get<Clip>("displayCheckboxes_mc")->currentFrame(), 2);
    EXPECT_EQ(get("selectedFlag_mc")->x(), 265);
    EXPECT_FALSE(Manager::M().lobbyModel->soundFXSettings());
}

TEST_F(LobbyJourney, AReturningGuestSpinsTheWheelAndIsPaidOnce) {
    reachLobby();
    const std::string before = text("balance_txt");
    // The second login makes the guest a returning one, and no bonus has been granted yet, so the
    // wheel opens.
    logIn();
    await("the wheel", [&] { return shows("spin_btn"); });
    tap("spin_btn");
    advance(6s);

    EXPECT_EQ(prizeAtPointer(), "$500");

    // The place is noted beforehand because the button may be gone after the first touch. The
    // second touch must not pay again.
    const Point collect = pointOf("collect_btn");
    tapAt(collect);
    tapAt(collect);
    EXPECT_EQ(text("balance_txt"), before) << "the chip is still in the air";
    advance(5s);
    EXPECT_NE(hostsBalance(), before);
    // Comparing with the host shows that the client added the prize once, as the host did.
    EXPECT_EQ(text("balance_txt"), hostsBalance());
    EXPECT_TRUE(canTouch("quickPlay_btn"));
}

TEST_F(LobbyJourney, AHighRankingPlayerSwipesToTheLastRoomAndPlaysGinThere) {
    // Rank and balance both have to suffice for the room of 25000.
    host.account.rank = 7;
    host.account.balance = 90000;
    reachLobby();
    tap("gameType_btn");
    advance(1s);
    tap("game_0");
    advance(1s);
    // Swipes 800 pixels to the left, which brings the last room into view.
    drag({900, 200}, {100, 200});
    advance(2s);
    tap("room_25000");
    awaitSeat();
    EXPECT_EQ(host.tables.order()->gameType, Consts::GAME_TYPE_SINGLE);
    EXPECT_EQ(host.tables.order()->stake, 25000);
    EXPECT_EQ(host.tables.order()->gameId, Consts::GAME_ID_GIN);
}

TEST_F(LobbyJourney, APlayerShortOfChipsBuysSomeAndPlays) {
    host.account.balance = 100;
    reachLobby();
    tap("quickPlay_btn");
    tap("quickPlayView.buyChips_btn");
    await("the offers", [&] { return shows("row_4.buy_btn"); });
    EXPECT_EQ(text("row_4.price_txt"), "$5");
    EXPECT_EQ(text("row_4.totalAmout_txt"), "1,800");

    tap("row_4.buy_btn");
    // 100 + 1,800 = 1,900. The balance and the message may arrive in either order, so the wait is
    // for both.
    await("the chips", [&] { return text("balance_txt") == "$1,900" && message() == "buyChips_txt"; });
    tap("btn_mc");
    tap("quickPlay_btn");
    // One step up from the stake offered first leads to the 500 expected below.
    tap("plusBtn_mc");
    tap("play_btn");
    awaitSeat();
    EXPECT_EQ(host.tables.order()->stake, 500);
}

TEST_F(LobbyJourney, TheCashierOpensOnlyOnceTheWebServerHasAnsweredWithOffers) {
    reachLobby();
    host.web.refuse("/cashier/deposit.php", "503 Service Unavailable");
    tap("buyChips_btn");
    advance(2s);
    // Once no reply is outstanding, a window that is not there cannot merely be late.
    await("the request to end", [&] { return !network.awaitsReply(); });
    EXPECT_FALSE(shows("CashierWindow_mc"));
    EXPECT_TRUE(canTouch("quickPlay_btn"));

    // An empty status lifts the refusal, so the same touch now succeeds.
    host.web.refuse("/cashier/deposit.php", "");
    tap("buyChips_btn");
    await("the offers", [&] { return shows("row_0.buy_btn"); });
}

TEST_F(LobbyJourney, AfterALogoutTheNextLoginFindsTheSameLobby) {
    reachLobby();
    const std::string firstToken = host.account.loginToken;
    chooseFromMenu("logOut_btn");
    EXPECT_FALSE(shows("options_btn"));

    host.account.rank = 2;
    tap("guestLogin_btn");
    await("the wheel", [&] { return shows("spin_btn"); });
    // A new token shows that this was a login of its own and not the old session taken up again.
    EXPECT_NE(host.account.loginToken, firstToken);
    // Rooms left over from the first login would double this number.
    EXPECT_EQ(get<Container>("roomsLayer")->numChildren(), Consts::LOBBY_COVERS_ORDER.size());
    EXPECT_FALSE(shows("room_2500.lock_mc"));
    EXPECT_EQ(get<Container>("playerImage")->numChildren(), 2);
}

TEST_F(LobbyJourney, AnErrorStatusKeepsTheSupportFormWithWhatWasTyped) {
    reachLobby();
    host.web.refuse("/contactengine.php", "500 Internal Server Error");
    chooseFromMenu("support_btn");
    type("subject_txt", "Lost chips");
    tap("sendButton_mc");
    advance(2s);
    await("the request to end", [&] { return !network.awaitsReply(); });
    EXPECT_TRUE(shows("supportEmailsView"));
    EXPECT_EQ(text("subject_txt"), "Lost chips");

    host.web.refuse("/contactengine.php", "");
    tap("sendButton_mc");
    await("the form to close", [&] { return !shows("supportEmailsView"); });
    // Just one, as the refused request is not among those the host recorded.
    ASSERT_EQ(host.supportRequests.size(), 1);
    EXPECT_EQ(host.supportRequests[0].variable("Subject"), "Lost chips");
}

TEST_F(LobbyJourney, SupportGetsWhatWasTypedInLatinAndHebrew) {
    reachLobby();
    chooseFromMenu("support_btn");
    // "&", "=", "+" and "%" have a meaning of their own in form data. Sent as they are, the first
    // would cut the subject short and a plus sign would arrive as a blank.
    type("subject_txt", "Chips & più = 100%");
    type("message_txt", "שלום, איפה הצ׳יפים?");
    type("email_txt", "a+b@example.test");
    tap("sendButton_mc");
    await("the form to close", [&] { return !shows("supportEmailsView"); });

    ASSERT_EQ(host.supportRequests.size(), 1);
    EXPECT_EQ(host.supportRequests[0].variable("Subject"), "Chips & più = 100%");
    EXPECT_EQ(host.supportRequests[0].variable("Message"), "שלום, איפה הצ׳יפים?");
    EXPECT_EQ(host.supportRequests[0].variable("Email"), "a+b@example.test");
}

TEST_F(LobbyJourney, ALoginElsewhereEndsTheSession) {
    reachLobby();
    // Sent by the host unasked, as when the same account logs in on another device. The client
    // must explain itself first and quit when the alert is closed.
    host.lobby.channel.send(Message{"C2", "", {1}});
    await("the alert", [&] { return message() == "duplicateLogin_txt"; });
    tap("btn_mc");
    EXPECT_EQ(device.quits, 1);
}

} // namespace
} // namespace kestrova
