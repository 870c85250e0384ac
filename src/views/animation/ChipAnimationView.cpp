/*
 * Plays a chain of steps: a burst at the start, the chip's flight, a burst at the header, then the
 * change of the balance. Each step starts the next when it ends, and `_step` holds the listener or
 * tween of the current one. The view adds itself to the front layer at the start and removes
 * itself after the last step.
 */
#include "views/animation/ChipAnimationView.h"

#include "controllers/SoundController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/AssetsModel.h"
#include "platform/display/Tween.h"
#include "views/lobby/HeaderView.h"

namespace kestrova {
namespace {

constexpr int START_BURST_FRAMES = 9;
constexpr int END_BURST_FRAMES = 7;
constexpr Timing FLIGHT{.duration = 800ms, .ease = Ease::linear};

} // namespace

// The target and the balance version are taken here, not at take-off, so the header view and the
// player model must already exist. A header that moves later does not change the target.
ChipAnimationView::ChipAnimationView(Point startPoint, int addedAmount, Callback callback)
    : _startPoint(startPoint), _endPoint(Manager::V().headerView->chipAnimEndPoint()), _addedAmount(addedAmount),
      _balanceVersion(Manager::M().activePlayerModel->balanceVersion()), _callback(std::move(callback)) {
    name = "chipAnimationView";
    // The chip passes over other views and must not catch their touches.
    mouseEnabled = mouseChildren = false;
}

void ChipAnimationView::onCreated() {
    playBurst(AssetsModel::Chip_start_mc.create(), _startPoint, START_BURST_FRAMES, &ChipAnimationView::fly);
    Manager::V().frontLayer->addChild(ref());
}

void ChipAnimationView::playBurst(const Ref<Clip>& burst, Point place, int lastFrame,
                                  void (ChipAnimationView::*next)()) {
    burst->setPosition(place);
    burst->gotoAndPlay(1);
    addChild(burst);
    _step = burst->addEventListener(Clip::FRAME_ENTERED, [this, clip = burst.get(), lastFrame, next] {
        // The chain goes on only when exactly this frame is entered, so a burst clip needs at
        // least `lastFrame` frames.
        if (clip->currentFrame() != lastFrame)
            return;
        clip->removeFromParent();
        (this->*next)();
    });
}

void ChipAnimationView::fly() {
    const Ref<Clip> chip = AssetsModel::ChipIcon_mc.create();
    chip->name = "chip";
    chip->setPosition(_startPoint);
    addChild(chip);
    _step = tween(*chip, {.x = _endPoint.x, .y = _endPoint.y}, FLIGHT, [this] { land(); });
}

void ChipAnimationView::land() {
    Manager::C().soundController->playFx("BalanceUpdate");
    // Takes the chip away before the second burst takes its place.
    removeChildren();
    // The burst is started before the callback runs; the balance follows only at frame 7 of it.
    playBurst(AssetsModel::Chip_end_mc.create(), _endPoint, END_BURST_FRAMES, &ChipAnimationView::addToBalance);
    if (_callback)
        _callback();
}

void ChipAnimationView::addToBalance() {
    ActivePlayerModel& user = *Manager::M().activePlayerModel;
    // With version 7 at the start and 8 now, the amount is left out, since adding it would count
    // it twice.
    if (user.balanceVersion() == _balanceVersion)
        user.addToBalance(_addedAmount);
    // The view leaves the layer whether or not the amount was added.
    removeFromParent();
}

} // namespace kestrova
