#pragma once

#include "platform/display/OffscreenSurface.h"
#include "platform/display/Stage.h"
#include "platform/display/package/ClipPackage.h"
#include "platform/events/EventLoop.h"
#include "platform/time/ManualClock.h"

namespace kestrova {

/// A bare stage of 400 × 300 without a client, filled from templates written in the test.
struct TestStage {
    TestStage() = default;
    ~TestStage() {
        stage->removeChildren();
        EventLoop::releaseKept();
    }

    /// A package whose root template is `node`; the art "red" and "blue" are plain squares.
    static std::string packageOf(const std::string& node) {
        const auto square = [](const std::string& color) {
            return R"({"svg": "<svg viewBox='0 0 1 1'><rect width='1' height='1' fill=')" + color + R"('/></svg>"})";
        };
        return R"({"format": "kestrova-clips/1", "root": "T", "scriptVersion": 3, "art": {"red": )" +
               square("#ff0000") + R"(, "blue": )" + square("#0000ff") + R"(}, "templates": {"T": )" + node + "}}";
    }

    Ref<Clip> show(const std::string& node) const {
        Ref<Clip> clip = ClipPackage{packageOf(node), ClipPackage::Origin::application}.instantiate("T");
        stage->addChild(clip);
        return clip;
    }

    void tap(Point point) const {
        stage->pointer().press(point);
        stage->pointer().release(point);
    }

    Color colorAt(int x, int y) {
        surface.paint();
        return surface.pixel(x, y);
    }

    ManualClock clock;
    Ref<Stage> stage = make<Stage>(400, 300);
    OffscreenSurface surface{*stage};
};

} // namespace kestrova
