/*
 * Makes random touches on a client. A finger that is still down is dealt with first, then perhaps
 * a text field with the focus, and otherwise a drag or a tap follows. Both aim at an object that
 * looks touchable and that the pointer would really reach, or else at some point of the stage. The
 * choices draw on one seeded generator, so an added, dropped or reordered draw changes the touches
 * that follow for the same seed.
 */
#include "support/Monkey.h"

#include "views/components/CardView.h"
#include "views/meldArea/MeldView.h"

namespace kestrova {
namespace {

bool invitesTouch(const DisplayObject& object) {
    return object.buttonMode || object.name.ends_with("_btn") || dynamic_cast<const Button*>(&object) ||
           dynamic_cast<const CardView*>(&object) || dynamic_cast<const MeldView*>(&object) ||
           dynamic_cast<const TextField*>(&object) || object.name == "action_mc" || object.name == "close_mc";
}

void collectTargets(const Container& scope, std::vector<DisplayObject*>& targets) {
    for (const Ref<DisplayObject>& child : scope.children()) {
        if (!child->shown())
            continue;
        // A touchable object ends the descent, so the parts of a button or a card are not targets
        // of their own.
        if (invitesTouch(*child))
            targets.push_back(child.get());
        else if (const auto* inner = dynamic_cast<Container*>(child.get()))
            collectTargets(*inner, targets);
    }
}

} // namespace

void Monkey::touch() {
    Pointer& pointer = _client.stage().pointer();
    if (pointer.down())
        return below(4) == 0 ? pointer.cancel() : _client.release();
    if (_client.stage().keyboard().focus() && below(2) == 0)
        return type();
    if (below(4) == 0)
        return drag();

    const Point point = aim();
    _client.tapAt(point);
    // One tap in eight is repeated at the same point, with no time passed in between by this code.
    if (below(8) == 0)
        _client.tapAt(point);
}

void Monkey::drag() {
    _client.press(aim());
    _client.advance(below(3) == 0 ? 0ms : 200ms);
    _client.moveTo(aim());
    if (below(4) != 0)
        _client.release();
}

void Monkey::type() {
    constexpr const char* texts[] = {"a", "player@mail.test", "שלום", "<b>&", "😀", "][^~", "\n"};
    Keyboard& keyboard = _client.stage().keyboard();
    // The cast covers the keys from value 0 up to and including `Key::enter`.
    if (below(2) == 0)
        keyboard.press(static_cast<Key>(below(static_cast<std::size_t>(Key::enter) + 1)));
    else
        keyboard.type(texts[below(std::size(texts))]);
}

Point Monkey::aim() {
    const Stage& stage = _client.stage();
    std::vector<DisplayObject*> targets;
    if (below(10) != 0)
        collectTargets(stage, targets);
    while (!targets.empty()) {
        // The chosen target goes to the back, where it can be popped if it turns out to be
        // covered. The list shrinks with each miss, so the loop ends.
        std::swap(targets[below(targets.size())], targets.back());
        const Point point = pointIn(targets.back()->stageBounds());
        const Ref<DisplayObject> hit = _client.stage().objectAt(point);
        // The hit may be a part deep inside the target, so its parents are searched too.
        for (const DisplayObject* reached = hit.get(); reached; reached = reached->parent())
            if (reached == targets.back())
                return point;
        targets.pop_back();
    }
    return pointIn({0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()});
}

Point Monkey::pointIn(const Rect& box) {
    // The draw is 0 to 999, so the right and bottom edges are not reached: with x 10 and width
    // 200, a draw of 500 gives 110.
    constexpr int steps = 1000;
    return {box.x + box.width * below(steps) / steps, box.y + box.height * below(steps) / steps};
}

} // namespace kestrova
