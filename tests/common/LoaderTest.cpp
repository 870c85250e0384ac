/*
 * Runs Loader_U against a fake network: which address a profile picture is asked from, how
 * pictures are fitted and cached, and what a failed load does. The tests call static functions,
 * yet the two base addresses given to the fixture's loader show in the requests. Served answers
 * arrive when the clock is advanced, even by 0ms.
 */
#include "common/utils/Loader_U.h"
#include "platform/display/Shape.h"
#include "platform/storage/AppFiles.h"
#include "support/FakeNetwork.h"
#include "support/PictureFile.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

struct Loader : testing::Test, TestStage {
    // The shape gives the holder its size and is child 0, so a loaded picture is found as child 1.
    Ref<Container> holderOf(double width, double height) const {
        auto holder = stage->add<Container>();
        holder->add<Shape>(Rect{0, 0, width, height});
        return holder;
    }

    FakeNetwork network;
    AppFiles files{KESTROVA_SOURCE_DIR};
    Loader_U loader{"http://social.test/", "http://backend.test/avatar/"};
};

TEST_F(Loader, AProfilePicturesAddressFollowsTheSkinAndHoldsItsIdLiterally) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"20", "123", "http://social.test/123/picture?width=80&height=60"},
        {"110", "../x?y=#@", "http://backend.test/avatar/..%2Fx%3Fy%3D%23%40"},
        {"5", "123", ""},
    };
    for (const auto& [skinId, avatarId, address] : cases) {
        // Requests of the previous case must go, since the check reads the first one and takes an
        // empty list for no request.
        network.requests.clear();
        const Handle loading = Loader_U::loadProfilePic(skinId, avatarId, nullptr, Loader_U::ON_TOP, 80, 60);
        EXPECT_EQ(network.requests.empty() ? "" : network.requests[0]->request.url, address);
    }
}

TEST_F(Loader, PicturesAreFittedCachedAndDroppedWithTheirHolder) {
    network.serve("a.png", pngFile(200, 100));
    const Ref<Container> wide = holderOf(100, 20);
    const Ref<Container> tall = holderOf(50, 100);
    const Handle first = Loader_U::loadImageTo("http://social.test/a.png", *wide);
    // The container is a temporary and is gone before the answer arrives, so this load completes
    // without its holder.
    const Handle orphan = Loader_U::loadImageTo("http://social.test/a.png", *make<Container>());
    clock.advance(0ms);
    const Handle second = Loader_U::loadImageTo("http://social.test/a.png", *tall);

    // The picture of 200 by 100 takes the larger of the two ratios and so covers its holder:
    // max(100/200, 20/100) gives 100 by 50, and max(50/200, 100/100) gives 200 by 100.
    EXPECT_EQ(wide->getChildAt(1)->getBounds(*wide), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(tall->getChildAt(1)->getBounds(*tall), (Rect{0, 0, 200, 100}));
    // The clock has not moved since this load began, so only the cache can have finished it.
    EXPECT_FALSE(second.active());
}

TEST_F(Loader, AClipLoadsAndAnythingUnreadableFailsOnlyItsLoad) {
    network.serve("clip", packageOf(R"({"children": [{"name": "action_mc"}]})"));
    network.serve("junk", "<html>");
    network.serve("rootless", R"({"format": "kestrova-clips/1"})");
    std::vector<std::string> outcomes;
    HandleGroup loads;
    for (const char* url : {"http://x.test/clip", "http://x.test/junk", "http://x.test/rootless", "../../etc/passwd"}) {
        const auto loaded = [&](const LoadedContent& clip) {
            outcomes.push_back(clip.content->ref<Clip>()->getChildAt(0)->name + std::to_string(clip.scriptVersion));
        };
        loads.add(Loader_U::load(url, loaded, {}, [&](const std::string&) { outcomes.emplace_back("failed"); }));
        // Each load ends before the next one starts, which puts the outcomes in the order of the
        // addresses.
        clock.advance(0ms);
    }
    EXPECT_THAT(outcomes, testing::ElementsAre("action_mc3", "failed", "failed", "failed"));
}

} // namespace
} // namespace kestrova
