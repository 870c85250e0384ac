/*
 * Tests how the client starts: it fetches a configuration, picks a language, loads texts and skin,
 * connects to the lobby and shows either the login or a named failure. Each test sets up the
 * network, settings or files of a TestClient first, then calls load() or start() and moves the
 * simulated time by hand. Answers can thus arrive late, broken or in an unusual order. Results are
 * read from the screen, from the Manager's models and from what the lobby server received.
 */
#include "common/utils/TextMap.h"
#include "controllers/SharedObjectController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/AssetsModel.h"
#include "models/LobbyModel.h"
#include "platform/storage/Files.h"
#include "support/TestClient.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Startup : public testing::Test {
protected:
    // The language is pasted into the JSON unescaped, so it must hold no quote or backslash. A
    // path such as ../../x passes through unchanged.
    static std::string configuration(const std::string& lang) {
        return R"({"skinId": "17", "lang": ")" + lang + R"(", "servers": {"lobby": [{"port": 11011}]}})";
    }

    /// Gives the client a copy of its files in which one is damaged.
    void damage(const std::string& file) {
        const fs::path installed = client.applicationFolder;
        const fs::path copy = client.dataFolder + "/application";
        fs::create_directories(copy / "assets");
        // copy_file throws when the target exists, so this can run only once for a data folder.
        for (const char* needed :
             {"Kestrova_en.xml", "assets/preloader.clips", "assets/skin_graphic_kestrova_android.clips"})
            fs::copy_file(installed / needed, copy / needed);
        // The copy is overwritten, not the installed file, and the client is pointed at the copy
        // afterwards. The folder must therefore be damaged before load().
        Files::writePrivate(copy / file, "damaged");
        client.applicationFolder = copy;
    }

    TestClient client;
};

TEST_F(Startup, TheConfigurationIsAskedForUntilItIsUsable) {
    // With nothing served, a request stays pending until the test fails it or answers it.
    client.network.serve("/config.php", std::nullopt);
    client.load();
    client.network.pending("http://web.test/config.php").fail();
    // The answers are no JSON, JSON of the wrong kind, an object without servers and one with an
    // empty server list. Each must lead to another request after 500 ms: at 499 ms the count is
    // unchanged, and 1 ms later a new one is pending.
    for (const char* unusable : {"<html>", "[]", R"({"lang": "en"})", R"({"servers": {}})"}) {
        const std::size_t asked = client.network.requests.size();
        client.advance(499ms);
        EXPECT_THAT(client.network.requests, SizeIs(asked));
        client.advance(1ms);
        client.network.pending("/config.php").respond(unusable);
    }
    EXPECT_EQ(client.text("loading_lbl"), "LOADING - 0%");

    client.advance(500ms);
    client.network.pending("/config.php").respond(configuration("de"));
    client.advance(1s);
    // The failed first request, the four answered in the loop and the usable last one make 1 + 4 +
    // 1 = 6.
    EXPECT_THAT(client.network.requests, SizeIs(6));
    EXPECT_THAT(client.lobby.received(), ElementsAre("C1]]de[1.05[[[20"));
    EXPECT_TRUE(client.canTouch("guestLogin_btn"));
    EXPECT_EQ(client.text("guestLogin_lbl"), Manager::M().textMap->getText("guestLogin_lbl"));
}

TEST_F(Startup, TheLocalEnvironmentAsksNoWebServer) {
    client.settings.env = Consts::ENV_LOCAL;
    client.settings.manufacturer = "iOS";
    client.load();
    EXPECT_THAT(client.network.requests, IsEmpty());
    EXPECT_THAT(client.lobby.received(), ElementsAre("C1]]en[1.05[[[21"));
}

// A saved language beats the configured one even when it is unknown: de.xml? with fr configured
// gives en, not fr.
TEST_F(Startup, TheSavedLanguageWinsAndAnUnknownOneBecomesEnglish) {
    const struct {
        std::string configured, saved, loaded;
    } cases[] = {{"fr", "", "fr"}, {"fr", "he", "he"}, {"../../x", "", "en"}, {"fr", "de.xml?", "en"}};
    client.load();
    for (const auto& row : cases) {
        Manager::C().sharedObjectController->saveParam("userLang", row.saved, StoreScope::device);
        client.network.serve("/config.php", configuration(row.configured));
        client.load();
        EXPECT_EQ(Manager::M().lobbyModel->langId, row.loaded) << row.configured << ' ' << row.saved;
        EXPECT_TRUE(Manager::M().textMapLoaded);
    }
}

TEST_F(Startup, ASkinThatCannotBeLoadedIsNamedAndNoWindowIsTried) {
    damage("assets/skin_graphic_kestrova_android.clips");
    client.load();
    // The lost connection cannot be restored for ten minutes, yet the failure text has to stay and
    // no message may open over it.
    client.lobby.refusing = true;
    client.lobby.drop();
    client.advance(10min);
    EXPECT_THAT(client.text("failure_lbl"), HasSubstr("skin_graphic_kestrova_android"));
    EXPECT_EQ(client.message(), "");
}

TEST_F(Startup, TextsThatCannotBeLoadedAreNamedAndKeepTheLobbyShut) {
    damage("Kestrova_en.xml");
    client.load();
    // Even a valid login reply must not open the lobby while the texts are missing.
    client.lobby.send(TestAccount{}.loginReply());
    EXPECT_THAT(client.text("failure_lbl"), HasSubstr("Kestrova_en.xml"));
    EXPECT_FALSE(client.canTouch("guestLogin_btn"));
    EXPECT_THAT(client.lobby.received("AQ"), IsEmpty());
}

TEST_F(Startup, ALoginReplyThatOvertakesTheFilesWaitsForThem) {
    client.network.serve("/config.php", std::nullopt);
    client.load();
    client.network.pending("/config.php").respond(configuration("en"));
    const Ref<FakeConnection> lobby = client.network.connections.back();
    lobby->accept();
    const std::string reply = TestAccount{.bonuses = "0^6^200~"}.loginReply();
    // The reply is encrypted and framed as the client expects it on the wire, and fed before time
    // advances, while the loading screen is still up.
    lobby->feed(*FrameStream::frame(*BlowfishEncryptor{TEST_CIPHER_KEY}.encrypt(reply)));
    EXPECT_TRUE(client.shows("loading_lbl"));

    client.advance();
    EXPECT_TRUE(Manager::V().showsScreen("lobby"));
    EXPECT_FALSE(client.shows("loading_lbl"));
    // The reply was kept rather than dropped: the lobby and this message appear without a second
    // one being sent.
    EXPECT_EQ(client.message(), "dinamic_bonus_message");
}

TEST_F(Startup, TheLoadingScreenFollowsTheSkinAndTheStage) {
    client.start();
    const struct {
        // A total of 0 must give an empty bar instead of a division by zero. The label rounds
        // down, as 999 of 1000 reads 99%, but 29 of 100 must not become 28%, although 0.29 * 100
        // falls just below 29 in double arithmetic.
        double loaded, total, bar;
        const char* text;
    } steps[] = {{5, 0, 0, "LOADING - 0%"}, {29, 100, 0.29, "LOADING - 29%"}, {999, 1000, 0.999, "LOADING - 99%"}};
    for (const auto& step : steps) {
        // The total goes in first, so that it is already in place when the loaded count is set and
        // the label is read.
        Manager::M().assetsModel->bytesTotal = step.total;
        Manager::M().assetsModel->setBytesLoaded(step.loaded);
        EXPECT_EQ(client.text("loading_lbl"), step.text);
        EXPECT_DOUBLE_EQ(client.get<Container>("status_mc")->child("mask_mc")->scaleX(), step.bar);
    }

    client.stage().resize(2048, 768);
    EXPECT_EQ(client.get("background_mc")->scaleX(), 1);
    EXPECT_EQ(client.get("progress_mc")->scaleX(), 0.5);
    // The progress display sits at the middle of the resized stage, half of 2048 by 768.
    EXPECT_EQ(client.get("progress_mc")->localToGlobal({}), (Point{1024, 384}));
}

} // namespace
} // namespace kestrova
