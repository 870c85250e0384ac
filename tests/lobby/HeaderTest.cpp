/*
 * Checks the header above the lobby and the table: its figures, the sliding menu, the question
 * before leaving a round and the player's picture. The fixture reads the state from the display,
 * with menuY for the height of the menu and offered for the entries that can be tapped. The menu
 * slides for a while, so the tests let 600 ms pass before they look at it. Its resting height is
 * -55 in the lobby, -155 at the table and -561 when closed.
 */
#include "controllers/LobbyController.h"
#include "controllers/StartupController.h"
#include "lobby/LobbyClient.h"
#include "models/TableModel.h"
#include "platform/display/Picture.h"
#include "support/PictureFile.h"
#include "views/lobby/HeaderView.h"

namespace kestrova {
namespace {

using testing::ElementsAre;

struct Header : testing::Test, LobbyClient {
    double menuY() const { return get("settingsMenu_mc")->y(); }

    // An entry counts when it can be touched, not merely when it exists. The names come in the
    // order of this list, whatever their order in the menu.
    std::vector<std::string> offered() const {
        std::vector<std::string> names;
        for (const std::string entry :
             {"tutorial", "settings", "rules", "backToTable", "logOut", "leaveTable", "support", "home", "gifts"})
            if (canTouch(entry + "_btn"))
                names.push_back(entry);
        return names;
    }

    // The flag and the id have to be set before the login reply arrives, as they are in a social
    // login. The tutorial is closed so that it does not cover the header.
    void logInSocially(const std::string& id) {
        Manager::C().startupController->thirdPartyLoggedIn = true;
        Manager::C().startupController->setFbVars({.id = id});
        lobby.send(TestAccount{}.loginReply());
        Manager::V().closeTutorial();
    }
};

TEST_F(Header, ShowsTheFiguresInTheUsersLanguage) {
    enterLobby({.level = 5, .balance = 1234567.8, .xp = 30, .levelXp = 120});
    // The fraction is cut off, not rounded: 1234567.8 would otherwise end in 568.
    EXPECT_EQ(text("balance_txt"), "$1,234,567");
    EXPECT_EQ(text("xp_txt"), "30/120");
    EXPECT_EQ(text("level_txt"), "5");
    EXPECT_EQ(get("XpMask_mc")->scaleX(), 0.25);

    changeLanguage("fr");
    EXPECT_EQ(text("balance_txt"), "1.234.567$");
    // A negative balance is not written, and the last figure stays. In the same way a levelXp of
    // 0, which cannot divide the xp, leaves the bar at 30 / 120 = 0.25.
    setBalance(-1);
    EXPECT_EQ(text("balance_txt"), "1.234.567$");
    user().levelXp = 0;
    setBalance(0);
    EXPECT_EQ(text("balance_txt"), "0$");
    EXPECT_EQ(get("XpMask_mc")->scaleX(), 0.25);
}

TEST_F(Header, WritesNoFiguresUntilTheLoginReplyHasToldTheBalance) {
    load();
    // The header is shown by force to see its fields before a login. They must be empty, not 0,
    // because a real balance of 0 is written as $0 further down.
    Manager::V().headerView->setVisible(true);
    for (const char* field : {"balance_txt", "balanceShadow_txt", "xp_txt", "level_txt"})
        EXPECT_EQ(text(field), "") << field;
    enterLobby({.level = 1, .balance = 0});
    EXPECT_EQ(text("balance_txt"), "$0");
    EXPECT_EQ(text("level_txt"), "1");
}

TEST_F(Header, TheMenuSlidesDownWithTheEntriesOfTheScreen) {
    load();
    EXPECT_FALSE(shows("options_btn"));
    enterLobby();
    EXPECT_THAT(offered(), testing::IsEmpty());
    tap("options_btn");
    advance(600ms);
    EXPECT_EQ(menuY(), -55);
    EXPECT_THAT(offered(), ElementsAre("tutorial", "settings", "backToTable", "logOut", "support"));
    // The tap lands beside the open menu. It closes the menu and is used up by that.
    tapAt({100, 200});
    advance(600ms);
    EXPECT_EQ(menuY(), -561);
    EXPECT_THAT(lobby.received(), testing::IsEmpty()) << "the cover beneath is not tapped";

    sitDown();
    tap("options_btn");
    advance(600ms);
    EXPECT_EQ(menuY(), -155);
    EXPECT_THAT(offered(), ElementsAre("tutorial", "settings", "rules", "leaveTable", "support", "home"));
    tap("home_btn");
    advance(600ms);
    EXPECT_EQ(menuY(), -561) << "the table's menu does not stay open over the lobby";
}

TEST_F(Header, BackToTableAsksTheServerOnceEvenOnADoubleTap) {
    enterLobby();
    tap("options_btn");
    advance(600ms);
    tap("backToTable_btn");
    // The menu is still sliding shut when this tap comes, so the entry has to ignore it for a
    // single AA to go out.
    tap("backToTable_btn");
    advance(600ms);
    EXPECT_THAT(lobby.received(), ElementsAre("AA]token]"));
    EXPECT_TRUE(Manager::C().lobbyController->userInitiatedBackToTableMessage);
    EXPECT_EQ(menuY(), -561);
}

TEST_F(Header, LeavingAsksOnlyAPlayerOfARunningRound) {
    const struct {
        std::string tableState;
        /// Empty for a watcher.
        std::string status;
        bool asks;
    } cases[] = {{"R", "I", true}, {"R", "A", true}, {"R", "N", false}, {"C", "I", false}, {"R", "", false}};
    enterLobby();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.tableState + row.status);
        sitDown();
        Manager::M().tableModel->setTableState(row.tableState);
        // A watcher still gets the status I, so that the missing activePlayer alone is what
        // prevents the question.
        user().setStatus(row.status.empty() ? "I" : row.status);
        Manager::M().tableModel->activePlayer = row.status.empty() ? nullptr : Manager::M().activePlayerModel;
        audio.takePlayed();

        tap("home_btn");
        EXPECT_EQ(audio.takePlayed().at(0), "LeaveTable");
        EXPECT_EQ(message(), row.asks ? "leaveGame_txt" : "");
        if (row.asks) {
            // The right button stays at the table and the left one leaves it. Both are tried, so
            // all cases end in the lobby.
            tap("btn_right_mc");
            EXPECT_TRUE(Manager::V().showsScreen("table"));
            chooseFromMenu("leaveTable_btn");
            tap("btn_left_mc");
        }
        EXPECT_TRUE(Manager::V().showsScreen("lobby"));
    }
}

TEST_F(Header, EachLoginReplacesThePicture) {
    enterLobby();
    const Ref<Clip> holder = get<Clip>("playerImage");
    // The id also changes while the player sits at a table. That must not add a second picture, so
    // the holder keeps its two children.
    user().setExtAvatarId("as a table does");
    EXPECT_EQ(holder->numChildren(), 2);

    chooseFromMenu("logOut_btn");
    // This request is left unanswered on purpose. The next login has to cancel it, or its picture
    // could arrive later and replace the one of the new user.
    logInSocially("slow");
    chooseFromMenu("logOut_btn");
    logInSocially("quick");
    // Setting the id that is already in use must not load the picture a second time.
    user().setExtAvatarId("quick");
    EXPECT_FALSE(network.requestsTo("slow/picture").at(0)->active()) << "the last user's picture must not come late";
    EXPECT_EQ(network.requestsTo("quick/picture").size(), 1);
    network.pending("quick/picture").respond(pngFile(50, 50));
    // The picture takes the place of the child at index 1, so the count stays at 2.
    EXPECT_EQ(holder->numChildren(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<Picture>(holder->getChildAt(1)));
}

} // namespace
} // namespace kestrova
