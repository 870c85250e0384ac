#pragma once

#include "common/utils/events/ListenerGroup.h"

namespace kestrova {

class Container;
class LobbyController;
class LobbyModel;

/// The row of room covers, which follows a swipe between its two borders and glides on after it.
class RoomStrip {
public:
    /// The borders are in the coordinates of the strip's parent.
    RoomStrip(Ref<Container> strip, LobbyController& controller, double leftBorder, double rightBorder);

    void showRooms(const LobbyModel& model);
    void pullWithinBorders();

private:
    void press();
    void step();
    int withinBorders(int dist) const;
    void slowDown();

    const Ref<Container> _strip;
    LobbyController& _controller;
    const double _leftBorder;
    const double _rightBorder;
    ListenerGroup _listeners;

    /// The pointer's x at the last frame, in screen pixels.
    double _startX = 0;
    /// How far the strip moves to the left in a frame.
    int _dist = 0;
    bool _fingerUp = true;
    Handle _frames;
};

} // namespace kestrova
