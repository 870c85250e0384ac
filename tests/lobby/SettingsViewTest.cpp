/*
 * Exercises the settings screen through a simulated client: the sound switch, the choice of cards
 * or tiles, the language flags and the ways the screen closes. The fixture enters the lobby and
 * opens the screen before each test. Calling open() again plays a restart, which tells a saved
 * choice from one that is merely on display.
 */
#include "lobby/LobbyClient.h"
#include "models/TableModel.h"

namespace kestrova {
namespace {

using namespace Consts;

struct SettingsScreen : testing::Test, LobbyClient {
    SettingsScreen() { open(); }

    void open() {
        enterLobby();
        chooseFromMenu("settings_btn");
    }

    // The switch is on at frame 1, whereas the check boxes mark tiles at frame 2.
    bool switchIsOn() const { return get<Clip>("soundSwitch_mc")->currentFrame() == 1; }
    bool tilesAreMarked() const { return get<Clip>("displayCheckboxes_mc")->currentFrame() == 2; }
    // Marker and flag may differ in size: it is enough that the flag's centre lies within the
    // marker.
    bool markerIsOn(const std::string& lang) const {
        return get("selectedFlag_mc")->stageBounds().contains(get(lang + "_flag_mc")->stageBounds().center());
    }
};

TEST_F(SettingsScreen, ChoicesTakeEffectAtOnceAndSurviveARestart) {
    EXPECT_TRUE(switchIsOn());
    EXPECT_FALSE(tilesAreMarked());
    tap("soundSwitch_mc");
    tap("tiles_btn");
    tap("de_flag_mc");
    advance();

    // The first pass checks the running client, the second the same facts after entering the lobby
    // anew.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted)
            open();
        EXPECT_FALSE(Manager::M().lobbyModel->soundFXSettings());
        EXPECT_FALSE(switchIsOn());
        EXPECT_EQ(Manager::M().tableModel->userCradsTypeSelection(), TILES_DECK);
        EXPECT_TRUE(tilesAreMarked());
        EXPECT_TRUE(markerIsOn("de"));
        EXPECT_EQ(text("settingsView.language_lbl"), "Sprache");
    }

    tap("soundSwitch_mc");
    tap("cards_btn");
    open();
    EXPECT_TRUE(switchIsOn());
    EXPECT_FALSE(tilesAreMarked());
}

// The list ends with en, so the tap after the loop hits the language already in use, for which no
// message may appear.
TEST_F(SettingsScreen, TheMarkerMovesOnlyWhenTheLanguageHasLoaded) {
    std::string former = "en";
    for (const std::string lang : {"he", "it", "de", "fr", "en"}) {
        tap(lang + "_flag_mc");
        EXPECT_EQ(message(), "changeLang_txt");
        EXPECT_TRUE(markerIsOn(former)) << lang;
        advance();
        EXPECT_TRUE(markerIsOn(lang)) << lang;
        EXPECT_EQ(text("settingsView.title_lbl"), textOf("settings_lbl"));
        former = lang;
    }
    tap("en_flag_mc");
    EXPECT_EQ(message(), "");
}

TEST_F(SettingsScreen, OnlyItsButtonsCloseIt) {
    EXPECT_FALSE(canTouch("quickPlay_btn"));
    tapAt({5, 700});
    for (const char* button : {"settingsView.close_btn", "settingsView.btn_mc.btn"}) {
        tap(button);
        EXPECT_FALSE(shows("settingsView"));
        chooseFromMenu("settings_btn");
    }
}

TEST_F(SettingsScreen, ANewScreenCoversItUntilItIsOpenedAgain) {
    chooseFromMenu("logOut_btn");
    EXPECT_FALSE(shows("settingsView"));
    tap("guestLogin_btn");
    lobby.send(TestAccount{}.loginReply());
    EXPECT_FALSE(shows("guestLogin_btn"));
    EXPECT_TRUE(canTouch("quickPlay_btn"));

    // The lobby could be touched just before, so the window had not come back by itself.
    chooseFromMenu("settings_btn");
    EXPECT_TRUE(canTouch("soundSwitch_mc"));
}

} // namespace
} // namespace kestrova
