/*
 * Checks the key-value store, the reading of packaged files and the XML reader. The storage tests
 * work on real files in a temporary folder and look at the disk as well as at the returned values.
 * Loads deliver their callbacks only when the manual clock is advanced, so a test can look at the
 * state between the start and the first piece.
 */
#include "platform/data/Xml.h"
#include "platform/storage/AppFiles.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/time/ManualClock.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <filesystem>

namespace kestrova {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Pair;

class Storage : public testing::Test {
protected:
    // Must come before folder and storePath, which are computed from it in the order of
    // declaration.
    QTemporaryDir temporary;
    const std::string folder = temporary.path().toStdString();
    const std::string storePath = folder + "/data/store.json";
    ManualClock clock;
};

TEST_F(Storage, ValuesSurviveARestartWithTheirTypesInAPrivateFile) {
    // Text "1" beside number 1 shows whether types survive, and false and the empty string whether
    // they are told apart from a missing value.
    const std::pair<std::string, StoredValue> values[] = {{"text", "1"}, {"number", 1}, {"flag", false}, {"é", ""}};
    KeyValueStore store{storePath};
    for (const auto& [key, value] : values)
        ASSERT_TRUE(store.set(key, value));

    // Opened while the first store still exists, so each set must already have put its value on
    // the disk.
    const KeyValueStore restarted{storePath};
    for (const auto& [key, value] : values)
        EXPECT_EQ(restarted.get(key), value) << key;
    EXPECT_FALSE(restarted.get("other"));
    EXPECT_EQ(fs::status(storePath).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, ASaveNeverWritesIntoTheOldFile) {
    KeyValueStore store{storePath};
    store.set("key", "old");
    // The link gives the old file a second name. A save that wrote into that file would change
    // what is read through the link too.
    fs::create_hard_link(storePath, folder + "/old.json");
    store.set("key", "new");
    EXPECT_EQ(KeyValueStore{folder + "/old.json"}.get("key"), StoredValue{"old"});
    EXPECT_EQ(KeyValueStore{storePath}.get("key"), StoredValue{"new"});
}

TEST_F(Storage, EachUnreadableStoreIsSetAside) {
    // One is cut off and the other is valid JSON but not an object. Each time the store starts
    // afresh and can save again.
    for (const char* damaged : {"{\"cut", "[1]"}) {
        Files::writePrivate(storePath, damaged);
        EXPECT_TRUE(KeyValueStore{storePath}.set("key", 1));
    }
    EXPECT_EQ(Files::read(storePath + ".unreadable"), "{\"cut");
    // The second damaged file gets a number, so it does not replace the first one.
    EXPECT_EQ(Files::read(storePath + ".unreadable2"), "[1]");
}

TEST_F(Storage, AFailedSaveIsReportedAndTheValueStaysForTheRun) {
    // A file takes the name of the folder that the store needs, so the save cannot succeed.
    Files::writePrivate(folder + "/data", "a file where the folder should be");
    KeyValueStore store{storePath};
    EXPECT_FALSE(store.set("key", 1));
    EXPECT_EQ(store.get("key"), StoredValue{1});
}

TEST_F(Storage, APackagedFileLoadsInPiecesWithProgress) {
    const std::string content(600'000, 'x');
    Files::writePrivate(folder + "/assets/skin", content);
    const AppFiles files{folder};
    std::vector<double> shares;
    std::string loaded;
    const Handle load =
        files.load("assets/skin?ver=../1",
                   {.onComplete = [&](const std::string& bytes) { loaded = bytes; },
                    .onProgress = [&](std::size_t done, std::size_t total) { shares.push_back(1.0 * done / total); }});
    // Nothing is reported before load returns. An advance of 0 ms is then enough for all pieces,
    // and more than one share shows that there were several.
    EXPECT_TRUE(shares.empty());

    clock.advance(0ms);
    EXPECT_EQ(loaded, content);
    ASSERT_GT(shares.size(), 1U);
    EXPECT_EQ(shares.back(), 1);
    EXPECT_FALSE(load.active());
}

TEST_F(Storage, ALoadMayBeCancelledFromItsProgress) {
    Files::writePrivate(folder + "/small", "x");
    const AppFiles files{folder};
    // The progress callback runs only in advance, when load has already been assigned, so it
    // cancels the right handle. Completion must not follow, although the single byte has been
    // read.
    Handle load = files.load("small", {.onComplete = [](const std::string&) { ADD_FAILURE(); },
                                       .onProgress = [&](std::size_t, std::size_t) { load.cancel(); }});
    clock.advance(0ms);
    EXPECT_FALSE(load.active());
}

TEST_F(Storage, NoPathLeavesTheApplicationsFolder) {
    Files::writePrivate(folder + "/secret", "x");
    Files::writePrivate(folder + "/app/assets/own", "x");
    const AppFiles files{folder + "/app"};
    EXPECT_EQ(files.read("assets/own"), "x");

    // These climb out, climb out by way of a real folder, give an absolute path, name a missing
    // file, name a folder, and name nothing. The secret file does exist, so its refusal is not
    // just a missing file.
    const std::string refused[] = {"../secret", "assets/../../secret", folder + "/secret", "missing", "assets", ""};
    for (const std::string& path : refused) {
        bool failed = false;
        const Handle load = files.load(path, {.onError = [&](const std::string&) { failed = true; }});
        clock.advance(0ms);
        EXPECT_TRUE(failed) << path;
        EXPECT_FALSE(files.read(path)) << path;
    }
}

TEST(Xml, GivesTheChildrenOfTheRootOrNothing) {
    // Entities and the character reference for a line break are decoded, and the nested element is
    // not counted among the children.
    const auto children = Xml::childrenOfRoot(R"(<r><a key="é" value="x&lt;BR&gt;&#10;"><inner/></a><b/></r>)").value();
    ASSERT_EQ(children.size(), 2U);
    EXPECT_THAT(children[0].attributes, ElementsAre(Pair("key", "é"), Pair("value", "x<BR>\n")));
    EXPECT_EQ(children[1].name, "b");

    // Empty input, bare text, an unclosed root, two roots and a repeated attribute all give no
    // result rather than a partial one.
    for (const char* malformed : {"", "text", "<r><a/>", "<r/><r/>", "<r><a key='1' key='2'/></r>"})
        EXPECT_FALSE(Xml::childrenOfRoot(malformed)) << malformed;
}

} // namespace
} // namespace kestrova
