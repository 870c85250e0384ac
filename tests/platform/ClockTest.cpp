/*
 * Tests timers, tweens and clip playback on a manual clock, which moves only when a test advances
 * it. Timers and tweens live through the handles they return, so the tests keep these in
 * variables. They also check that nothing goes on ticking once the work is done.
 */
#include "platform/display/Tween.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

using testing::ElementsAre;

TEST(Clock, RunsTimersInOrderAndOnlyWhileTheirHandlesLive) {
    ManualClock clock;
    std::vector<std::string> log;
    const Handle late = after(30ms, [&] { log.emplace_back("late"); });
    const Handle ticks = repeat(2, 20ms, [&](int tick) { log.push_back("tick " + std::to_string(tick)); });
    Handle replaced = after(5ms, [&] { log.emplace_back("replaced"); });
    // Assigning a new timer drops the one due at 5 ms before it can run. The new one cancels
    // itself from inside its callback and must still finish the line after that.
    replaced = every(25ms, [&] {
        replaced.cancel();
        log.emplace_back("once");
    });

    clock.advance(1s);
    // The order follows the due times: 20, 25, 30 and 40 ms.
    EXPECT_THAT(log, ElementsAre("tick 1", "once", "late", "tick 2"));
    EXPECT_EQ(Task::liveCount(), 0);
}

TEST(Clock, AnEndedTimerLetsGoOfWhatItCaptured) {
    ManualClock clock;
    auto captured = make<int>();
    const Handle timer = after(1ms, [captured] {});
    clock.advance(1ms);
    // The handle is still alive here, so the ended timer itself must have released its copy.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(Tween, WaitsWithoutFramesThenMovesAndCompletes) {
    TestStage test;
    const auto object = test.stage->add<Container>();
    int completions = 0;
    const Handle moving = tween(*object, {.x = 100, .glow = Glow{.alpha = 1, .blur = 30}},
                                {.duration = 200ms, .delay = 100ms, .ease = Ease::linear}, [&] { ++completions; });
    EXPECT_FALSE(test.clock.animating());
    // Set during the delay, this becomes the starting point, as the tween reads its start only
    // when it begins to move.
    object->setX(50);

    test.clock.advance(200ms);
    // After 200 ms, 100 of them delay, half of the movement is done: 50 + (100 - 50) / 2 = 75, and
    // the blur is 15 of 30.
    EXPECT_NEAR(object->x(), 75, 0.01);
    EXPECT_NEAR(object->glow().blur, 15, 0.01);
    test.clock.advance(100ms);
    EXPECT_EQ(object->x(), 100);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(test.clock.animating());
}

TEST(Clip, ShowsEveryFrameAndTicksOnlyWhileItPlaysOnTheStage) {
    TestStage test;
    // x grows by 10 a frame, from 0 on frame 1 to 40 on frame 5. The bar shows on frames 2 and 3
    // only, hence 10 and 20, and play halts at frame 4.
    const Ref<Clip> clip = test.show(R"({"frames": 5, "play": true, "stops": [4], "labels": {"end": 5}, "children": [
        {"name": "bar", "show": [2, 3], "keys": {"1": {"x": 0}, "5": {"x": 40}}}]})");
    std::vector<double> shownAt;
    const Handle watching = clip->addEventListener(Clip::FRAME_ENTERED, [&] {
        if (clip->child("bar")->shown())
            shownAt.push_back(clip->child("bar")->x());
    });

    test.clock.advance(1s);
    EXPECT_THAT(shownAt, ElementsAre(10, 20));
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(test.clock.animating());

    clip->gotoAndPlay("end");
    EXPECT_TRUE(test.clock.animating());
    // Leaving the stage has to end the ticking even though the clip was still playing.
    clip->removeFromParent();
    EXPECT_FALSE(test.clock.animating());
}

} // namespace
} // namespace kestrova
