#pragma once

#include "common/utils/events/ListenerGroup.h"

namespace kestrova {

class AvatarBoxController;
class Clip;
class SeatModel;

/// The picture of a seat's player, with the player's gift and the clock that runs around it during the turn.
class AvatarBoxView {
public:
    AvatarBoxView(Ref<Clip> box, Ref<SeatModel> seat, AvatarBoxController& controller);

    /// Draws the box anew and stops its clock; an empty seat has no box.
    void show();
    void addPlayerGift();

    void startTurn();
    void endTurn();

    const Ref<Clip> gift;

private:
    void playTimer(int ticks);
    void clearTimer();

    Ref<SeatModel> _seat;
    Ref<Clip> _mc;
    Ref<Clip> _timerClip;
    Ref<Clip> _playerImage;
    bool _timing = false;
    Handle _turnTimer;
    Handle _pictureLoad;
    Handle _giftLoad;
    ListenerGroup _listeners;
};

} // namespace kestrova
