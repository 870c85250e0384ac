/*
 * Lets the player pick one of three offers in a clip and reports the answer through callbacks.
 * bind comes first and connects the radio controls; open then shows the offer and waits for a
 * press on one of its targets. The choice is not stored as a number: it is whichever mark is
 * visible, set by choose and read back by chosen.
 */
#include "common/promotion/ThreeOffer.h"

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/input/PointerEvent.h"

namespace kestrova {
namespace {

constexpr int FIRST_FRAME = 1;
constexpr int OFFER_FRAME = 2;

} // namespace

void ThreeOffer::bind(Ref<Clip> clip) {
    _clip = std::move(clip);
    for (std::size_t choice = 0; _clip && choice < CHOICES; ++choice) {
        // The clip counts from 1, so choice 0 belongs to "threeOffer.radio1". A missing control
        // leaves its mark null, which choose and chosen pass over.
        if (const auto radio = _clip->find<Container>("threeOffer.radio" + std::to_string(choice + 1))) {
            _marks[choice] = radio->find("chosen_mc");
            _radioListeners.add([this, choice] { choose(choice); }, *radio, PointerEvent::CLICK);
        }
    }
}

void ThreeOffer::open(std::function<void(std::size_t choice)> onBuy, Callback onLeave) {
    // Takes its own copy of onLeave, because the original is moved away further down.
    const Callback buyChosen = [this, buy = std::move(onBuy), onLeave] {
        if (const std::optional<std::size_t> choice = chosen())
            buy(*choice);
        else
            onLeave();
    };
    if (!_clip || _clip->totalFrames() < OFFER_FRAME)
        return buyChosen();
    const Ref<DisplayObject> buyTarget = _clip->find(BUY_TARGET);
    if (!buyTarget)
        return onLeave();

    _open = true;
    _clip->gotoAndStop(OFFER_FRAME);
    // Drops the listeners of an earlier opening, so that one press cannot answer twice.
    _answerListeners.remove();
    answerOnce(*buyTarget, buyChosen);
    if (const Ref<DisplayObject> leaveTarget = _clip->find(LEAVE_TARGET))
        answerOnce(*leaveTarget, std::move(onLeave));
}

void ThreeOffer::close() {
    _answerListeners.remove();
    // An answer does not reset _open, so the clip stays on the offer's frame until this call.
    // _open is set only with a clip present, hence no null check.
    if (std::exchange(_open, false))
        _clip->gotoAndStop(FIRST_FRAME);
}

void ThreeOffer::choose(std::size_t choice) {
    for (std::size_t i = 0; i < CHOICES; ++i)
        if (_marks[i])
            _marks[i]->setVisible(i == choice);
}

std::optional<std::size_t> ThreeOffer::chosen() const {
    // A mark that the clip shows before any tap counts as a choice too; if several are visible,
    // the lowest index wins.
    for (std::size_t i = 0; i < CHOICES; ++i)
        if (_marks[i] && _marks[i]->visible())
            return i;
    return std::nullopt;
}

void ThreeOffer::answerOnce(DisplayObject& target, Callback answer) {
    const auto onPress = [this, &target, reply = std::move(answer)](const Event& press) {
        _answerListeners.remove({.dispatcher = &target});
        // The touch ends here: as a click it would reach the popup or the banner, and open the offer again.
        press.stopped = true;
        if (Stage* stage = target.stage())
            stage->pointer().cancel();
        reply();
    };
    _answerListeners.add(onPress, target, PointerEvent::MOUSE_DOWN);
}

} // namespace kestrova
