/*
 * Checks how settings in JSON turn into service URLs and ports, and how unusable ones end in a
 * SettingsError. Tests of single members go through settingsWith, which lays them over a usable
 * base, so that a result can be put down to those members. Refusals are judged by their messages,
 * which must name the wrong member or file and must not repeat a value, since that may be a key.
 */
#include "common/Settings.h"

#include <gmock/gmock.h>

#include <fstream>

namespace kestrova {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// Usable settings with some members added; a member that is given twice takes its later value.
Settings settingsWith(const std::string& members) {
    // The base ends in a comma, so `members` must hold at least one member: an empty text would
    // leave a trailing comma, which JSON does not allow.
    return Settings::fromJson(R"({"cipherKey": "abcdefghijklmnopqrstuvwxyzABCDEF", "supportHost": "help",
        "webHost": {"LIVE": "www", "DEV": "dev:81"}, "materialsHost": {"LIVE": "cdn", "DEV": "cdn-dev"}, )" +
                              members + "}");
}

TEST(Settings, TheEnvironmentPicksHostAndScheme) {
    const Settings live = settingsWith(R"("socialAppId": {"LIVE": "1", "DEV": "2"})");
    EXPECT_EQ(live.configUrl(), "https://www/config.php");
    EXPECT_EQ(live.materialsBasePath(), "https://cdn");
    EXPECT_EQ(live.supportRequestUrl(), "http://help/contactengine.php");
    EXPECT_EQ(live.socialAppId, "1");

    const Settings local = settingsWith(R"("env": "LOCAL", "localHost": {"tablePort": 9}, "standInServices": true)");
    // "LOCAL" borrows the web host of "DEV", and has no materials host unless one is named for it.
    EXPECT_EQ(local.depositUrl(), "http://dev:81/cashier/deposit.php");
    EXPECT_EQ(local.materialsBasePath(), "");
    EXPECT_EQ(settingsWith(R"("env": "LOCAL", "materialsHost": {"LOCAL": "cdn-local"})").materialsBasePath(),
              "http://cdn-local");
    // Giving `localHost` one port leaves the other at its default.
    EXPECT_EQ(local.localHost.lobbyPort, 11011);
    EXPECT_EQ(local.localHost.tablePort, 9);
}

TEST(Settings, TheSupportHostMayNameItsScheme) {
    // A bare host keeps plain HTTP, which the support servers of today speak.
    const std::pair<const char*, const char*> cases[] = {
        {"help", "http://help/contactengine.php"},
        {"http://help:81", "http://help:81/contactengine.php"},
        {"https://help", "https://help/contactengine.php"},
        {"HTTPS://help", "https://help/contactengine.php"},
    };
    // The host is put between JSON quotes here, so the table can hold it bare.
    for (const auto& [host, url] : cases)
        EXPECT_EQ(settingsWith(R"("supportHost": ")" + std::string{host} + '"').supportRequestUrl(), url) << host;
}

TEST(Settings, AWrongSettingIsNamedAndItsValueIsNot) {
    // "hush" marks the values that must not leak into a message. The third key has the 32
    // characters of the usable one but ends in a digit, so length alone does not make a key valid.
    // "QA" passes as an environment and fails for want of its web host, hence the dotted name.
    // 65536 is one above the highest port.
    const std::pair<const char*, const char*> cases[] = {
        {R"("cipherKey": null)", "cipherKey"},
        {R"("cipherKey": "hush")", "cipherKey"},
        {R"("cipherKey": "hushefghijklmnopqrstuvwxyzABCDE1")", "cipherKey"},
        {R"("env": "PROD")", "env"},
        {R"("env": "QA")", "webHost.QA"},
        {R"("webHost": "www")", "webHost"},
        {R"("webHost": {"LIVE": "https://www"})", "webHost.LIVE"},
        {R"("standInServices": true)", "standInServices"},
        {R"("localHost": {"lobbyPort": 65536})", "localHost.lobbyPort"},
        {R"("fbUrl": "file:///etc/")", "fbUrl"},
        {R"("supportHost": "ftp://help")", "supportHost"},
        {R"("supportHost": "https://")", "supportHost"},
        {R"("supportHost": "https://help/contact")", "supportHost"},
        {R"("supportHost": "https://hush@help")", "supportHost"},
        {R"("allowTraceList": [7])", "allowTraceList"},
        {R"("testProfile": {"id": 7})", "testProfile.id"},
    };
    // The name is sought together with its quotes, so "env" cannot be matched by a longer word
    // that contains it.
    for (const auto& wrong : cases)
        EXPECT_THAT([&] { settingsWith(wrong.first); },
                    ThrowsMessage<SettingsError>(
                        AllOf(HasSubstr('"' + std::string{wrong.second} + '"'), Not(HasSubstr("hush")))))
            << wrong.first;
}

TEST(Settings, AMissingOrMalformedFileIsRefused) {
    // /dev/zero can be opened but has no end, so a load that simply read to the end of the file
    // would never return.
    for (const char* unreadable : {"/no/such.json", "/dev/zero"})
        EXPECT_THAT([&] { Settings::load(unreadable); }, ThrowsMessage<SettingsError>(HasSubstr(unreadable)));
    // "[]" is valid JSON, yet settings have to be an object.
    for (const char* text : {"", "{", "[]"})
        EXPECT_THROW(Settings::fromJson(text), SettingsError) << text;
    // The file is named, so that the one line says which of several files is wrong.
    const std::string cut = testing::TempDir() + "cut-settings.json";
    // The temporary stream is destroyed at the end of this statement, which closes the file and
    // puts the brace on disk before it is loaded.
    std::ofstream{cut} << "{";
    EXPECT_THAT([&] { Settings::load(cut); }, ThrowsMessage<SettingsError>(HasSubstr('"' + cut + "\": ")));
}

TEST(Settings, TheExampleFileIsUsable) {
    EXPECT_EQ(Settings::load(KESTROVA_SOURCE_DIR "/settings.example.json").testProfile.firstName, "Tess");
}

} // namespace
} // namespace kestrova
