/*
 * Drives a test stage with a pointer and a keyboard and checks which object receives the input and
 * what it does with it. The fixture shows one panel, and record collects events as text made of
 * their type and the name of their target, so one list shows both order and origin. Time comes
 * from a clock that is advanced by hand, which makes holding periods exact to the millisecond.
 */
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/input/LongPressGesture.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Later children lie over earlier ones: the label covers the left half of the button, and the
// ghost, which takes no touch, covers everything up to 400 by 300. The field spans y from 100 to
// 140.
constexpr char PANEL[] = R"({"name": "panel", "children": [
    {"type": "area", "w": 300, "h": 200},
    {"name": "button", "type": "button", "x": 10, "y": 10, "children": [{"type": "art", "art": "red", "w": 80, "h": 40}]},
    {"type": "text", "text": "label", "x": 10, "y": 10, "w": 40, "h": 40},
    {"name": "ghost", "touch": false, "children": [{"type": "area", "w": 400, "h": 300}]},
    {"name": "field", "type": "text", "editable": true, "align": "start", "size": 20, "y": 100, "w": 300, "h": 40}]})";

struct Input : testing::Test, TestStage {
    void record(EventDispatcher& source, std::initializer_list<const char*> types) {
        for (const char* type : types)
            listening.add(source.addEventListener(type, [this](const Event& event) {
                // Names the target and not the object listened on, so an event that has bubbled
                // still shows where it started.
                heard.push_back(event.type + ' ' + dynamic_cast<DisplayObject*>(event.target)->name);
            }));
    }

    Ref<Clip> panel = show(PANEL);
    Pointer& pointer = stage->pointer();
    HandleGroup listening;
    std::vector<std::string> heard;
};

TEST_F(Input, ATapReachesTheButtonUnderLabelsAndUntouchableObjectsAndBubbles) {
    // The points hit the button through label and ghost, then only the panel's area, then nothing
    // but the stage, whose name is empty. With mouseChildren off, the panel itself becomes the
    // target at the first point.
    record(*stage, {PointerEvent::CLICK});
    tap({20, 20});
    tap({200, 20});
    tap({350, 20});
    panel->mouseChildren = false;
    tap({20, 20});
    EXPECT_THAT(heard, ElementsAre("click button", "click panel", "click ", "click panel"));
}

TEST_F(Input, AButtonLooksPressedAndIsClickedOnlyWhenEnabledAndReleasedOnItself) {
    record(*panel, {PointerEvent::CLICK, PointerEvent::RELEASE_OUTSIDE});
    pointer.press({80, 45});
    EXPECT_TRUE(pointer.showsHand());
    EXPECT_LT(colorAt(80, 45), 0xE00000U);
    // A release away from the button gives releaseOutside instead of a click, and the red returns
    // to its full value.
    pointer.release({200, 20});
    EXPECT_EQ(colorAt(80, 45), 0xFF0000U);

    pointer.press({80, 45});
    // A cancelled press yields neither a click nor a releaseOutside, and the tap on the disabled
    // button adds nothing, not even for the panel.
    pointer.cancel();
    panel->button("button")->setEnabled(false);
    tap({80, 45});
    EXPECT_FALSE(pointer.showsHand());
    EXPECT_THAT(heard, ElementsAre("releaseOutside button"));
}

TEST_F(Input, AnObjectMayRemoveItselfFromItsOwnListenerAndIsFreedAfterwards) {
    const std::weak_ptr<Clip> watched = panel;
    // The listener resets the fixture's reference and takes the panel off the stage, then still
    // reads its name through this pointer. The object must therefore live until the dispatch is
    // over.
    Clip* const raw = panel.get();
    listening.add(panel->child("button")->addEventListener(PointerEvent::CLICK, [&] {
        panel.reset();
        raw->removeFromParent();
        heard.push_back(raw->name);
    }));
    tap({20, 20});
    EXPECT_THAT(heard, ElementsAre("panel"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(Input, ADragKeepsItsOffsetAndItsBounds) {
    const Ref<DisplayObject> button = panel->child("button");
    // At scale 2 the press at 40 is 20 inside the panel, 10 from the button's corner. Moving to
    // (100, 200) gives (50 - 10, 100 - 10) = (40, 90), and the bounds of no height hold y at 10.
    // At 399 the x would be 189.5 and stops at 100.
    panel->setScale(2);
    pointer.press({40, 40});
    button->startDrag(Rect{0, 10, 100, 0});
    pointer.move({100, 200});
    EXPECT_EQ(button->position(), (Point{40, 10}));
    pointer.move({399, 0});
    button->stopDrag();
    pointer.move({0, 0});
    EXPECT_EQ(button->position(), (Point{100, 10}));
}

TEST_F(Input, ALongPressBeginsOnlyWhenHeldStill) {
    using enum LongPressGesture::State;
    LongPressGesture gesture{*stage};
    gesture.minPressDuration = 150ms;
    std::vector<LongPressGesture::State> states;
    listening.add(gesture.addEventListener(LongPressGesture::STATE_CHANGE, [&] { states.push_back(gesture.state()); }));
    // The move of 70 to the right comes right after the hold. At 149 ms it ends the attempt for
    // good, so the second that follows starts nothing; at 150 ms the gesture has begun and the
    // move is a change.
    const auto stroke = [&](Millis hold) {
        pointer.press({20, 20});
        clock.advance(hold);
        pointer.move({90, 20});
        clock.advance(1s);
        pointer.release({90, 20});
    };

    stroke(149ms);
    EXPECT_THAT(states, IsEmpty());
    stroke(150ms);
    EXPECT_THAT(states, ElementsAre(began, changed, ended));
}

TEST_F(Input, TypingEditsWholeCharactersAtTheCaret) {
    Keyboard& keyboard = stage->keyboard();
    const Ref<TextField> field = panel->label("field");
    // Nothing has the focus yet, so this text goes nowhere.
    keyboard.type("lost");
    tap({290, 120});
    keyboard.type("שלום\n");
    // The line break left no trace in the field, and one backspace takes the whole last letter,
    // although it is two bytes long in UTF-8.
    keyboard.press(Key::backspace);
    EXPECT_EQ(field->text(), "שלו");

    field->setText("bd");
    // The caret stood at the end after setText, so this puts it between b and d. The composed
    // accent is shown there until the typed letter replaces it.
    keyboard.press(Key::left);
    keyboard.compose("´");
    EXPECT_EQ(field->shownText(), "b´d");
    keyboard.type("ć");
    // A tap at the left edge puts the caret first, giving "abćd" after the a, and erase then
    // removes the b behind the caret.
    tap({1, 120});
    keyboard.type("a");
    keyboard.press(Key::erase);
    EXPECT_EQ(field->text(), "aćd");

    panel->removeFromParent();
    keyboard.type("lost");
    EXPECT_EQ(field->text(), "aćd");
    EXPECT_EQ(Task::liveCount(), 0) << "the caret still blinks";
}

} // namespace
} // namespace kestrova
