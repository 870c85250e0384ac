/*
 * Draws a seat's player from the models and shows the turn clock as frames of a clip. Pictures and
 * gifts arrive later through loads whose handles are members, so that a redraw can cancel them.
 * show() also stops the clock, so a turn has to be started after it. The clock shares
 * `turnTimeLeft` with the table model, which is an offset for one timed turn and is then set to
 * zero.
 */
#include "views/components/AvatarBoxView.h"

#include "common/utils/Loader_U.h"
#include "controllers/AvatarBoxController.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "models/TableModel.h"
#include "platform/data/Number.h"
#include "platform/display/Clip.h"
#include "platform/input/PointerEvent.h"
#include "platform/time/Clock.h"
#include "views/components/PlayerPicture.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

constexpr int TICKS_PER_TURN = 100;
// A turn of 100 ticks covers 120 frames, so tick 50 shows frame 60 when there is no offset.
constexpr double FRAMES_PER_TICK = 1.2;

bool hasProfilePicture(const PlayerModel& player) {
    return !player.extAvatarId().empty() && player.extAvatarId() != "Guest";
}

void showGift(Container& holder, const Ref<DisplayObject>& picture) {
    if (const Ref<Clip> clip = picture->ref<Clip>())
        clip->stop();
    const Rect own = picture->localBounds();
    const double scale = holder.width() / std::max(own.width, own.height);
    picture->setScale(scale);
    picture->setPosition({-own.x * scale, -own.y * scale});
    holder.removeChildren();
    holder.addChild(picture);
}

} // namespace

AvatarBoxView::AvatarBoxView(Ref<Clip> box, Ref<SeatModel> seat, AvatarBoxController& controller)
    : gift(box->clip("gift")), _seat(std::move(seat)), _mc(std::move(box)), _timerClip(_mc->clip("timer_mc")),
      _playerImage(_mc->clip("playerImage")) {
    _timerClip->setVisible(false);
    _mc->setVisible(false);
    _playerImage->buttonMode = true;
    _listeners.add({&controller, &AvatarBoxController::openProfile}, *_playerImage, PointerEvent::CLICK);
}

void AvatarBoxView::show() {
    const Ref<PlayerModel>& player = _seat->player();
    _mc->setVisible(player != nullptr);
    // Cancelled before the holder changes, or a picture still on its way could appear for the
    // wrong player or on an empty seat.
    _pictureLoad.cancel();
    if (!player)
        PlayerPicture::clear(*_playerImage);
    else if (hasProfilePicture(*player))
        _pictureLoad = PlayerPicture::load(*_playerImage, player->skinId, player->extAvatarId());
    else
        PlayerPicture::showDefault(*_playerImage);
    addPlayerGift();
    clearTimer();
}

void AvatarBoxView::addPlayerGift() {
    const int giftId = _seat->player() ? _seat->player()->giftId() : 0;
    if (giftId == 0) {
        _giftLoad.cancel();
        return gift->removeChildren();
    }
    const std::string url = Manager::getBasePath() + Consts::GIFTS_FOLDER + "gift_" + std::to_string(giftId) + ".clips";
    _giftLoad = Loader_U::load(url, [this](const LoadedContent& loaded) { showGift(*gift, loaded.content); });
}

void AvatarBoxView::startTurn() {
    // This must come before `_timing` is set: with the flag still down, the offset survives for
    // the first playTimer().
    clearTimer();
    _timerClip->setVisible(true);
    playTimer(0);
    const Millis turnTime = std::chrono::duration<double>{Manager::M().tableModel->turnTime};
    // A turn of 30 seconds ticks every 300 ms.
    _turnTimer = repeat(TICKS_PER_TURN, turnTime / TICKS_PER_TURN, [this](int ticks) { playTimer(ticks); });
    _timing = true;
}

void AvatarBoxView::endTurn() {
    clearTimer();
    _timerClip->setVisible(false);
}

void AvatarBoxView::playTimer(int ticks) {
    // The last tick only rewinds the clip and stops the timer; endTurn() is what hides it.
    if (ticks == TICKS_PER_TURN)
        return clearTimer();
    // The offset is counted in ticks: 25 from the model and 10 passed give 35, which is frame 42.
    const double ticksPassed = Manager::M().tableModel->turnTimeLeft + ticks;
    _timerClip->gotoAndStop(Number::integer(std::round(ticksPassed * FRAMES_PER_TICK)));
}

void AvatarBoxView::clearTimer() {
    _timerClip->gotoAndStop(1);
    _turnTimer.cancel();
    // The snapshot's offset belongs to the first turn that is timed after it.
    if (std::exchange(_timing, false))
        Manager::M().tableModel->turnTimeLeft = 0;
}

} // namespace kestrova
