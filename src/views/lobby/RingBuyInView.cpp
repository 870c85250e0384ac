/*
 * Lets the player slide a handle over the valid ring stakes, then search for a seat or go to buy
 * chips. The state is _pos: the plus and minus buttons and the end of a drag set it through
 * snapTo, while a drag in progress derives it from the handle's x. Both ways end in showStake,
 * which writes the amount and swaps the play and buy buttons. Playing, buying and closing finish
 * with a request to the lobby to take the window down.
 */
#include "views/lobby/RingBuyInView.h"

#include "common/utils/Str.h"
#include "controllers/LobbyController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/AssetsModel.h"
#include "models/LobbyModel.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "views/Labels.h"
#include "views/Screen.h"
#include "views/lobby/LobbyView.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

constexpr double WINDOW_Y = 300;
constexpr int LAST_POS = std::ssize(Consts::VALID_RINGS_STAKES) - 1;
// The handle's x at the first and the last stake, and from one stake to the next.
constexpr double LEFT_MARGIN = -460;
constexpr double RIGHT_MARGIN = 360;
// The track of 820 is divided by the gaps between stakes, not by the stakes: five stakes would
// have four gaps of 205. The list needs at least two entries, since a division by zero would not
// compile here.
constexpr double STEP = (RIGHT_MARGIN - LEFT_MARGIN) / LAST_POS;

} // namespace

RingBuyInView::RingBuyInView(Ref<LobbyModel> model)
    : ViewBase(std::move(model)), _mc(AssetsModel::RingBuyInWindow_mc.create()),
      _handle(_mc->child("scrollbarHandle_mc")) {
    _handle->buttonMode = true;
    name = "quickPlayView";
    addChild(Screen::makeBlocker());
    addChild(_mc);

    Labels::bind(*_mc, {{"title_lbl", "quickPlay_lbl"},
                        {"subtitle_lbl", "chooseStake_lbl"},
                        {"buyChips_lbl"},
                        {"play_lbl", "playFreeroll_lbl"}});
    Screen::place(*this);
    _mc->setY(WINDOW_Y);
    subscribe();
}

void RingBuyInView::onAdded() {
    ViewBase::onAdded();
    // _pos survives a closing, and the balance may have changed meanwhile, so the handle, the
    // amount and the buttons are brought up to date at each opening.
    snapTo(_pos);
}

void RingBuyInView::subscribe() {
    const auto onTap = [this](std::string_view control, Listener listener) {
        listeners.add(std::move(listener), *_mc->child(control), PointerEvent::CLICK);
    };
    onTap("close_btn", {this, &RingBuyInView::close});
    onTap("buyChips_btn", {this, &RingBuyInView::buyChips});
    onTap("play_btn", {this, &RingBuyInView::play});
    onTap("minusBtn_mc", [this] { snapTo(_pos - 1); });
    onTap("plusBtn_mc", [this] { snapTo(_pos + 1); });
    listeners.add({this, &RingBuyInView::grabHandle}, *_handle, PointerEvent::MOUSE_DOWN);
    // A balance that changes while the window is open can thus swap the buttons at once.
    listeners.add({this, &RingBuyInView::showStake}, *Manager::M().activePlayerModel, Consts::PLAYER_DATA_UPDATE);
}

int RingBuyInView::stake() const {
    return Consts::VALID_RINGS_STAKES.at(static_cast<std::size_t>(_pos));
}

void RingBuyInView::showStake() {
    // The balance must exceed the stake: exactly 200 chips at a stake of 200 still bring up the
    // buy button.
    const bool affordable = Manager::M().activePlayerModel->balance() > stake();
    _mc->label("stake_lbl")->setText('$' + Str::of(stake()));
    for (const char* const part : {"play_btn", "play_lbl"})
        _mc->child(part)->setVisible(affordable);
    for (const char* const part : {"buyChips_btn", "buyChips_lbl"})
        _mc->child(part)->setVisible(!affordable);
}

void RingBuyInView::snapTo(int pos) {
    // The clamp lets the plus and minus buttons step without a check of their own: minus at
    // position 0 asks for -1 and stays at 0.
    _pos = std::clamp(pos, 0, LAST_POS);
    _handle->setX(LEFT_MARGIN + STEP * _pos);
    showStake();
}

void RingBuyInView::grabHandle() {
    // The rectangle has no height, so the handle slides only sideways, and its ends keep the
    // position found in followHandle inside the list.
    _handle->startDrag(Rect{LEFT_MARGIN, _handle->y(), RIGHT_MARGIN - LEFT_MARGIN, 0});
    // On the stage, since the finger may stray onto the header bar.
    _dragListeners.add({this, &RingBuyInView::followHandle}, Manager::stage(), PointerEvent::MOUSE_MOVE);
    _dragListeners.add({this, &RingBuyInView::dropHandle}, Manager::stage(), PointerEvent::MOUSE_UP);
}

void RingBuyInView::followHandle() {
    // Rounds to the nearest stake: with a step of 205, a handle 260 from the left gives 1.27 and
    // so position 1. The handle itself stays under the finger until dropHandle snaps it.
    _pos = Number::integer(std::round((_handle->x() - LEFT_MARGIN) / STEP));
    showStake();
}

void RingBuyInView::dropHandle() {
    // Without this, later movements on the stage would go on setting the stake.
    _dragListeners.remove();
    _handle->stopDrag();
    snapTo(_pos);
}

void RingBuyInView::play() {
    Manager::C().lobbyController->findSeat(
        {.type = Consts::FIND_SEAT_PRACTICE_MODE, .gameType = Consts::GAME_TYPE_RING, .stake = stake()});
    close();
}

void RingBuyInView::buyChips() {
    Manager::C().lobbyController->onBuyChipsButtonClicked();
    close();
}

void RingBuyInView::close() {
    Manager::V().lobbyView->removeRingBuyInWindow();
}

} // namespace kestrova
