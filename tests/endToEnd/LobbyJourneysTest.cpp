#include "common/utils/Utils.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/TableModel.h"
#include "support/HostedClient.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

/// A player's ways through the lobby, by touch alone, against the test host.
struct LobbyJourney : testing::Test, HostedClient {
    LobbyJourney() {
        settings.manufacturer = "Android";
        host.web.serveFile(Consts::CONDITION_URL, "{}");
    }
    ~LobbyJourney() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    void playFromTutorial() {
        tap("skip_btn");
        advance(1s);
        tap("playNow_btn");
        awaitSeat();
    }

    void goHome() {
        tap("home_btn");
        await("the table to close", [&] { return !host.tables.order(); });
    }

    /// A new guest's only way out of the tutorial leads through a table.
    void reachLobby() {
        logIn();
        playFromTutorial();
        goHome();
    }

    void chooseFromMenu(const std::string& entry) {
        tap("options_btn");
        advance(600ms);
        tap("settingsMenu_mc." + entry);
        advance(600ms);
    }

    void awaitSeat() {
        await("a seat", [] { return Manager::V().showsScreen("table") && Manager::M().tableModel->activePlayer; });
    }

    /// The pointer stands at the wheel's right.
    std::string prizeAtPointer() const {
        std::map<double, std::string> prizesByX;
        for (int slice = 0; slice < 16; ++slice) {
            const Ref<TextField> label = get<TextField>("slice" + Str::of(slice));
            prizesByX[label->stageBounds().center().x] = label->text();
        }
        return prizesByX.rbegin()->second;
    }

    std::string hostsBalance() const { return Utils::convertToSeperatedNumber(host.account.balance, "en"); }
};

TEST_F(LobbyJourney, ANewGuestGoesFromTheTutorialToATrainerTableAndHome) {
    logIn();
    playFromTutorial();
    EXPECT_EQ(host.tables.order()->type, Consts::TYPE_TRAINER);
    EXPECT_EQ(host.tables.order()->stake, 200);

    chooseFromMenu("rules_btn");
    EXPECT_TRUE(shows("Rules_3_mc"));
    tap("close_btn");
    goHome();
    EXPECT_TRUE(canTouch("quickPlay_btn"));
}

TEST_F(LobbyJourney, AReturningGuestSpinsTheWheelAndIsPaidOnce) {
    reachLobby();
    const std::string before = text("balance_txt");
    logIn();
    await("the wheel", [&] { return shows("spin_btn"); });
    tap("spin_btn");
    advance(6s);

    EXPECT_EQ(prizeAtPointer(), "$500");

    const Point collect = pointOf("collect_btn");
    tapAt(collect);
    tapAt(collect);
    EXPECT_EQ(text("balance_txt"), before) << "the chip is still in the air";
    advance(5s);
    EXPECT_NE(hostsBalance(), before);
    EXPECT_EQ(text("balance_txt"), hostsBalance());
    EXPECT_TRUE(canTouch("quickPlay_btn"));
}

TEST_F(LobbyJourney, AHighRankingPlayerSwipesToTheLastRoomAndPlaysGinThere) {
    host.account.rank = 7;
    host.account.balance = 90000;
    reachLobby();
    tap("gameType_btn");
    advance(1s);
    tap("game_0");
    advance(1s);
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
    await("the chips", [&] { return text("balance_txt") == "$1,900" && message() == "buyChips_txt"; });
    tap("btn_mc");
    tap("quickPlay_btn");
    tap("plusBtn_mc");
    tap("play_btn");
    awaitSeat();
    EXPECT_EQ(host.tables.order()->stake, 500);
}

TEST_F(LobbyJourney, AfterALogoutTheNextLoginFindsTheSameLobby) {
    reachLobby();
    const std::string firstToken = host.account.loginToken;
    chooseFromMenu("logOut_btn");
    EXPECT_FALSE(shows("options_btn"));

    host.account.rank = 2;
    tap("guestLogin_btn");
    await("the wheel", [&] { return shows("spin_btn"); });
    EXPECT_NE(host.account.loginToken, firstToken);
    EXPECT_EQ(get<Container>("roomsLayer")->numChildren(), Consts::LOBBY_COVERS_ORDER.size());
    EXPECT_FALSE(shows("room_2500.lock_mc"));
    EXPECT_EQ(get<Container>("playerImage")->numChildren(), 2);
}

TEST_F(LobbyJourney, SupportGetsWhatWasTypedInLatinAndHebrew) {
    reachLobby();
    chooseFromMenu("support_btn");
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
    host.lobby.channel.send(Message{"C2", "", {1}});
    await("the alert", [&] { return message() == "duplicateLogin_txt"; });
    tap("btn_mc");
    EXPECT_EQ(device.quits, 1);
}

} // namespace
} // namespace kestrova
