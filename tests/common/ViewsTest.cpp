/*
 * Checks views and display helpers on a test stage, where results can be read from events, hit
 * tests, pixel colors and bounds on the screen. The view tests follow a view on and off the stage
 * and through disabling. The others move a shape between containers of different scale, align it,
 * and format amounts for several languages.
 */
#include "common/utils/Align.h"
#include "common/utils/Display.h"
#include "common/views/ViewBase.h"
#include "platform/display/Shape.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

using testing::ElementsAre;

// Logs after the base class has done its part, so an entry means that the step is complete.
struct LoggingView : ViewBase {
    void initComponents() override {
        ViewBase::initComponents();
        log.emplace_back("init");
    }
    void onAdded() override {
        ViewBase::onAdded();
        log.emplace_back("added");
    }
    std::vector<std::string> log;
};

TEST(ViewBase, BuildsOnceAndRaisesOffStageAfterTheFrame) {
    TestStage test;
    const auto view = test.stage->add<LoggingView>();
    // The handle has to stay in scope, as it keeps the listener registered.
    const Handle listening = view->addEventListener(ViewBase::OFF_STAGE, [&] { view->log.emplace_back("off"); });
    test.stage->add<Container>()->addChild(view);
    view->removeFromParent();
    test.stage->addChild(view);
    test.clock.advance(1s);
    // The view is placed three times but built once and reported as added twice. "off" comes last,
    // though the view is back on the stage by then, because the event waits for the clock to
    // advance.
    EXPECT_THAT(view->log, ElementsAre("init", "added", "added", "off"));
}

TEST(ViewBase, DisablingSwitchesOffTheControlsThatItKnows) {
    TestStage test;
    const auto view = test.stage->add<ViewBase>();
    const Ref<Clip> known =
        test.show(R"({"type": "button", "children": [{"type": "art", "art": "red", "w": 9, "h": 9}]})");
    view->addChild(known);
    view->disable(true);
    // A disabled button lets the touch through to the stage beneath.
    EXPECT_EQ(test.stage->objectAt({5, 5}), test.stage);
    // The argument true also dims: red falls from 255 to 153, which is 60 %. The plain disable()
    // further down leaves the full red.
    EXPECT_EQ(test.colorAt(5, 5), 0x990000U);

    view->enable();
    EXPECT_EQ(test.stage->objectAt({5, 5}), known);
    // Added after the first disable, so the second one does not touch it.
    const auto later = view->add<Container>();
    view->disable();
    EXPECT_TRUE(later->mouseEnabled);
    EXPECT_EQ(test.colorAt(5, 5), 0xFF0000U);
}

TEST(DisplayUtilities, SwapParentKeepsTheBoxOnTheScreenAndAlignMovesIt) {
    TestStage test;
    const auto small = test.stage->add<Container>();
    // At half scale the card of 40 by 60 covers 20 by 30 on the screen, and the swap has to keep
    // that size in a parent of full scale.
    small->setScale(0.5);
    small->setPosition({30, 40});
    const auto card = small->add<Shape>(Rect{0, 0, 40, 60});
    const auto area = test.stage->add<Container>();
    area->add<Shape>(Rect{0, 0, 200, 100});

    Display::swapParent(*card, *area);
    EXPECT_EQ(card->stageBounds(), (Rect{30, 40, 20, 30}));
    // Centering gives (200 - 20) / 2 = 90 and (100 - 30) / 2 = 35. The order of the rows matters:
    // "x" is no known code, and its place is the one where "T" left the card.
    const std::pair<const char*, Point> cases[] = {{"", {90, 35}}, {"BR", {180, 70}}, {"T", {90, 0}}, {"x", {90, 0}}};
    for (const auto& [code, place] : cases) {
        Align::to(code, *card, *area);
        EXPECT_EQ(card->position(), place) << code;
    }
}

TEST(DisplayUtilities, AmountsAreGroupedByLanguage) {
    // Fractions are cut off, not rounded.
    EXPECT_EQ(Utils::convertToSeperatedNumber(1234567.9, "en"), "$1,234,567");
    EXPECT_EQ(Utils::convertToSeperatedNumber(123456, "de"), "123.456$");
    EXPECT_EQ(Utils::convertToSeperatedNumber(1000, "it", false), "1.000");
    EXPECT_EQ(Utils::convertToSeperatedNumber(0, "he"), "$0");
    // An amount beyond the range of int ends at its limit.
    EXPECT_EQ(Utils::convertToSeperatedNumber(-1e30, "en"), "-$2,147,483,648");
}

} // namespace
} // namespace kestrova
