/*
 * Tests the services that the rest of the client leans on: start and stop, the device id, the
 * local store, texts, language, sound and skin. Most tests drive a whole `TestClient`, whose clock
 * moves just when `advance` is called, and read the results through `Manager`. The client has to
 * be started or loaded before those services are used. Errors, messages and played sounds are
 * recorded by the client for the checks.
 */
#include "common/utils/TextMap.h"
#include "controllers/AssetsController.h"
#include "controllers/LangController.h"
#include "controllers/SharedObjectController.h"
#include "controllers/SoundController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/AssetsModel.h"
#include "models/LobbyModel.h"
#include "support/TestClient.h"

#include <gmock/gmock.h>

#include <set>

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

TEST(Main, FreesEverything) {
    TestClient client;
    client.load();
    client.stop();
    // The counts are read after one more step of the loop, not straight after the stop.
    client.advance();
    EXPECT_EQ(DisplayObject::liveCount(), 0);
    EXPECT_EQ(Task::liveCount(), 0);
}

TEST(Main, GoesOnAfterAnUncaughtError) {
    TestClient client;
    client.load();
    bool wentOn = false;
    // The error is thrown one millisecond before the second task is due, so that task shows
    // whether the loop survived.
    const Handle failing = after(1ms, [] { throw std::runtime_error("broken"); });
    const Handle next = after(2ms, [&] { wentOn = true; });
    client.advance(2ms);
    EXPECT_TRUE(wentOn);
    // Reading the list also empties it, so the expected error does not stay behind in the client.
    EXPECT_THAT(std::exchange(client.errors, {}), ElementsAre("broken"));
}

TEST(DeviceId, IsRandomAndLastingOnAPhoneAndFixedOnADesktop) {
    TestClient client;
    client.start();
    EXPECT_TRUE(Manager::DEBUG());
    EXPECT_EQ(Manager::deviceId(), "Windows");

    client.settings.manufacturer = "Android Linux";
    std::set<std::string> ids;
    // Neither stored value may pass for an id: both rounds must produce a new one of 16 letters
    // and digits.
    for (const char* stored : {"", "undefined"}) {
        Manager::C().sharedObjectController->saveParam("DeviceId", std::string{stored}, StoreScope::device);
        // The same seed for the ordinary generator must not give the same id.
        std::srand(1);
        client.start();
        const std::string id = Manager::deviceId();
        EXPECT_THAT(id, MatchesRegex("[a-zA-Z0-9]{16}"));
        // A second start must find the id that the first one saved.
        client.start();
        EXPECT_EQ(Manager::deviceId(), id);
        ids.insert(id);
    }
    // Two different ids, although the ordinary generator was seeded alike, show that the id does
    // not come from it.
    EXPECT_EQ(ids.size(), 2U);
}

TEST(LocalStore, KeepsAUsersValuesApart) {
    TestClient client;
    client.start();
    SharedObjectController& store = *Manager::C().sharedObjectController;
    Manager::M().activePlayerModel->extUserId = "123";
    store.saveParam("userSound", false);
    // The user's id becomes part of the key, so the value saved for user 123 can be read in the
    // device scope as `userSound_123`.
    EXPECT_EQ(store.getParam<bool>("userSound_123", StoreScope::device), false);
    // A stored bool is not converted when asked for as an int; the answer is empty.
    EXPECT_EQ(store.getParam<int>("userSound"), std::nullopt);
    Manager::M().activePlayerModel->extUserId = "456";
    // After the change of user, the same name leads to another key, which has no value yet.
    EXPECT_EQ(store.getParam<bool>("userSound"), std::nullopt);
}

TEST(TextMap, FillsPlaceholders) {
    // The parameters are `a` and `{0}`. A filled-in `{0}` must not be filled again, so `{1}{0}`
    // gives `{0}a`. Indexes that are out of range, negative, too large for a number or not numeric
    // leave the placeholder as it is, while `{ 0th}` still counts as 0.
    const std::pair<std::string, std::string> cases[] = {
        {"{0} of {1}", "a of {0}"},
        {"{1}{0}", "{0}a"},
        {"{2} {x} {} {-1}", "{2} {x} {} {-1}"},
        {"{ 0th}", "a"},
        {"{0} and {0", "a and {0"},
        {"{99999999999999999999}", "{99999999999999999999}"},
    };
    TextMap texts;
    for (const auto& [text, filled] : cases) {
        ASSERT_TRUE(texts.parseXmlData("<resources><resource key='k' value='" + text + "'/></resources>"));
        EXPECT_EQ(texts.getTokenizedText("k", {"a", "{0}"}), filled);
    }
    // The root element is not closed, so parsing fails, and the text that was there before must
    // survive.
    EXPECT_FALSE(texts.parseXmlData("<resources><resource key='ok_lbl' value='lost'/>"));
    EXPECT_EQ(texts.getText("ok_lbl"), "OK");
}

TEST(Language, ASwitchIsAnnouncedAndSavedAndAFailedOneIsTakenBack) {
    TestClient client;
    client.load();
    int updates = 0;
    const Handle listening = Manager::dispatcher().addEventListener(Consts::TEXT_MAP_UPDATE, [&] { ++updates; });
    // The second language cannot be loaded. The checks are the same in both rounds, so after the
    // failure the language, the texts, the saved choice and the count of one update must all be
    // those of the first.
    for (const char* lang : {"de", "xx"}) {
        Manager::C().langController->chnageLang(lang);
        // The message is up while the switch is running, and gone after the loop has advanced.
        EXPECT_EQ(client.message(), "changeLang_txt");
        client.advance();
        EXPECT_EQ(client.message(), "");
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(Manager::M().lobbyModel->langId, "de");
        EXPECT_EQ(Manager::M().textMap->getText("cancel_lbl"), "Abbrechen");
        EXPECT_EQ(Manager::C().sharedObjectController->getParam<std::string>("userLang", StoreScope::device), "de");
    }
}

TEST(Sounds, EffectsOverlapAFileStopsTheLastAndTheSwitchSilencesBoth) {
    TestClient client;
    client.load();
    SoundController& sounds = *Manager::C().soundController;
    sounds.playFx("Discard");
    sounds.playFx("In");
    sounds.playFx("NoSuchSound");
    sounds.playSound("Winner");
    // Three, not four: the unknown sound plays nothing and raises no error.
    ASSERT_EQ(client.audio.played.size(), 3U);
    // The file stops the latest effect, `In`, but leaves the earlier `Discard` running.
    EXPECT_FALSE(client.audio.played[0]->stopped);
    EXPECT_TRUE(client.audio.played[1]->stopped);
    EXPECT_EQ(client.audio.played[0]->volume, 2);

    Manager::M().lobbyModel->setSoundFXSettings(false);
    sounds.playFx("Discard");
    sounds.playSound("Loser");
    // Still the three from before the switch was turned off: neither the effect nor the file was
    // added.
    EXPECT_THAT(client.audio.takePlayed(), ElementsAre("Discard", "In", "Winner.mp3"));
}

TEST(Skin, LoadsWithRealProgressAndAnswersOnlyItsContract) {
    TestClient client;
    client.start();
    const AssetsModel& assets = *Manager::M().assetsModel;
    std::vector<double> shares;
    const Handle listening = Manager::M().assetsModel->addEventListener(
        Consts::PROGRESS_EVENT, [&] { shares.push_back(assets.bytesLoaded() / assets.bytesTotal); });
    // Before the skin is loaded, an asset tests as false.
    EXPECT_FALSE(AssetsModel::Modal_btn);
    Manager::M().assetsModel->setSkinId("21");
    Manager::C().assetsController->load();
    client.advance();

    // More than two reports show that progress comes in steps, not just as a start and an end. The
    // shares may never fall and must finish at exactly 1.
    ASSERT_GT(shares.size(), 2U);
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_EQ(shares.back(), 1);
    // Suits and ranks are accepted in lower case. A queen has a picture of its own, while a 7
    // falls back to the sign of its suit.
    EXPECT_EQ(AssetsModel::getCardMC("h", false).name, "Small_H_Card_mc");
    EXPECT_EQ(AssetsModel::getCardSign("d", "q").name, "D_Queen_mc");
    EXPECT_EQ(AssetsModel::getCardSign("C", "7").name, "C_Suit_mc");
    // A name that the skin lacks gives an asset that tests as false, which
    // `GamesRulesWindow::hasPage` relies on.
    EXPECT_FALSE(AssetsModel::getAsset("Room_9_mc"));
}

} // namespace
} // namespace kestrova
