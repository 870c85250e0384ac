/*
 * Moves the row of covers with the finger and lets it glide to a halt. A press on the strip or on
 * the layer behind it starts a loop that calls step in each frame; step turns the pointer's
 * movement into a distance, limits it to the borders and shifts the strip. Once the finger is up,
 * slowDown shrinks that distance until it can cancel the loop. The controller's swipeFlag goes up
 * when a frame moves the strip further than a tap would, and comes down when the loop ends.
 */
#include "views/lobby/RoomStrip.h"

#include "common/Consts.h"
#include "controllers/LobbyController.h"
#include "core/Manager.h"
#include "core/ManagerView.h"
#include "models/LobbyModel.h"
#include "platform/data/Number.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"
#include "views/lobby/RoomView.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr int POINTER_FACTOR = 2;
constexpr int LARGEST_STEP = 300;
/// A finger that moves the strip no further in a frame is still tapping.
constexpr int LARGEST_TAP_STEP = 25;
constexpr int SLOWING_PER_FRAME = 15;

double pointerX() {
    return Manager::stage().pointer().position().x;
}

} // namespace

RoomStrip::RoomStrip(Ref<Container> strip, LobbyController& controller, double leftBorder, double rightBorder)
    : _strip(std::move(strip)), _controller(controller), _leftBorder(leftBorder), _rightBorder(rightBorder) {
    _strip->setX(_leftBorder);
    _strip->setCacheAsBitmap(true);
    _listeners.add({this, &RoomStrip::press}, *_strip, PointerEvent::MOUSE_DOWN);
    _listeners.add({this, &RoomStrip::press}, *Manager::V().backLayer, PointerEvent::MOUSE_DOWN);
    // On the stage, since the cover under the finger may have been replaced by the time it lifts.
    _listeners.add([this] { _fingerUp = true; }, Manager::stage(), PointerEvent::MOUSE_UP);
}

void RoomStrip::showRooms(const LobbyModel& model) {
    _strip->removeChildren();
    for (const std::string_view name : Consts::LOBBY_COVERS_ORDER) {
        if (const auto room = model.rooms.find(name); room != model.rooms.end()) {
            // The index counts the covers already placed, so a name without a room leaves no gap.
            // It has to be set before the view is made, whose constructor derives its x from it.
            room->second->orderIndex = _strip->numChildren();
            _strip->add<RoomView>(room->second);
        }
    }
}

void RoomStrip::pullWithinBorders() {
    if (_strip->x() > _leftBorder)
        _strip->setX(_leftBorder);
    else if (_strip->x() + _strip->width() < _rightBorder)
        _strip->setX(_rightBorder - _strip->width());
}

void RoomStrip::press() {
    if (!_strip->stage())
        return;
    _startX = pointerX();
    _fingerUp = false;
    // A press during a glide takes over the running loop instead of starting a second one.
    if (!_frames.active())
        _frames = everyFrame([this] { step(); });
}

void RoomStrip::step() {
    if (!_fingerUp) {
        constexpr int reach = LARGEST_STEP / POINTER_FACTOR;
        // The movement is limited to 150 before it is doubled: 40 pixels move the strip by 80, and
        // 200 by 300. After the finger lifts, the last distance is kept as the speed of the glide.
        _dist = POINTER_FACTOR * std::clamp(Number::integer(_startX - pointerX()), -reach, reach);
    }
    _dist = withinBorders(_dist);
    _strip->setX(_strip->x() - _dist);
    _startX = pointerX();
    if (std::abs(_dist) > LARGEST_TAP_STEP)
        _controller.swipeFlag = true;
    if (_fingerUp)
        slowDown();
}

int RoomStrip::withinBorders(int dist) const {
    // Each limit is the distance that brings one end of the strip exactly to its border. With
    // borders at -380 and 400, a strip 1000 wide at x -400 may move by -20 to 200, so a distance
    // of 300 becomes 200.
    const double toLeftBorder = _strip->x() - _leftBorder;
    const double toRightBorder = _strip->x() + _strip->width() - _rightBorder;
    // A strip that cannot reach both borders would be thrown from one to the other for ever.
    if (toRightBorder < toLeftBorder)
        return 0;
    return Number::integer(std::clamp<double>(dist, toLeftBorder, toRightBorder));
}

void RoomStrip::slowDown() {
    // A distance of 40 gives moves of 40, 25 and 10, and then the loop ends. At a border
    // withinBorders yields 0, which ends the glide there too.
    if (std::abs(_dist) > SLOWING_PER_FRAME) {
        _dist -= _dist > 0 ? SLOWING_PER_FRAME : -SLOWING_PER_FRAME;
        return;
    }
    _controller.swipeFlag = false;
    _dist = 0;
    _frames.cancel();
}

} // namespace kestrova
