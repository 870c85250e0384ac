/*
 * Checks two lobby windows through a simulated client: the rules pages of the card games and the
 * level-up window. The rules tests write a game id into the shared table model, ask the view for
 * the page and inspect the front layer. The level-up test opens its window directly, then looks at
 * its text, the running animations and the sounds played.
 */
#include "common/utils/Utils.h"
#include "lobby/LobbyClient.h"
#include "models/TableModel.h"
#include "views/lobby/LevelUpView.h"

namespace kestrova {
namespace {

using namespace Consts;

struct Rules : testing::Test, LobbyClient {
    Rules() { enterLobby(); }

    // The view takes no argument and learns the game from the table model, so the id has to be set
    // first.
    static void open(int gameId) {
        Manager::M().tableModel->gameId = gameId;
        Manager::V().showGamesRuleView();
    }
    static Container& front() { return *Manager::V().frontLayer; }
};

TEST_F(Rules, EachGameHasItsOwnPageWithEveryTextWritten) {
    const struct {
        int gameId;
        const char* title;
        const char* field;
        const char* key;
    } pages[] = {
        {GAME_ID_GIN, "Gin Rules", "knock_txt", "ginRules_knock_txt"},
        {GAME_ID_OKLAHOMA, "Oklahoma Rules", "knock_txt", "oklahomaRules_knock_txt"},
        {GAME_ID_RUMMY, "Rummy Rules", "cards_lbl", "rules_cardsNoJokers_lbl"},
        {GAME_ID_RUMMY51, "Rummy 51 Rules", "sum_lbl", "rummy51Rules_sum_lbl"},
        {GAME_ID_RUMMY40, "Rummy 40 Rules", "sum_lbl", "rummy40Rules_sum_lbl"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.title);
        open(page.gameId);
        EXPECT_EQ(text("title_lbl"), page.title);
        EXPECT_EQ(text(page.field), textOf(page.key));
        for (const Ref<TextField>& field : Utils::filterDOCType<TextField>(front(), Utils::ALL))
            EXPECT_NE(field->shownText(), "") << field->name;
        tap("close_btn");
        // An empty layer also keeps the next page's field search from finding texts of this one.
        EXPECT_EQ(front().numChildren(), 0);
    }
}

TEST_F(Rules, AGameWithoutAPageShowsNothing) {
    open(GAME_ID_BURRACO);
    open(GAME_ID_CANASTA);
    EXPECT_EQ(front().numChildren(), 0);
}

TEST(LevelUp, ShowsTheLevelSilentlyUntilItIsClosed) {
    LobbyClient client;
    client.enterLobby();
    for (const std::string button : {"btn", "close_btn"}) {
        Window::open<LevelUpView>(27, 0);
        client.advance(3s);
        // A tap near the left edge must leave the window open, since its level is read next.
        client.tapAt({5, 700});
        EXPECT_EQ(client.text("LevelUpView_mc.level_txt"), "27");
        EXPECT_FALSE(client.clock.animating()) << "the confetti has settled";
        client.tap("LevelUpView_mc." + button);
        EXPECT_FALSE(client.shows("LevelUpView_mc"));
    }
    // Covers both rounds, so neither opening nor closing the window may have made a sound.
    EXPECT_THAT(client.audio.takePlayed(), testing::IsEmpty());
}

} // namespace
} // namespace kestrova
