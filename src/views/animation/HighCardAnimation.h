#pragma once

#include "platform/Ref.h"
#include "views/animation/RoundPlayer.h"

#include <vector>

namespace kestrova {

class CardFlights;
class CardView;

/// The draw for seats: each player's high card flies from the stock to that player, and the winner's glows. It plays
/// from its construction, and must live until it has ended or the flights have been stopped.
class HighCardAnimation {
public:
    /// `callBack` runs from the event loop, also when there is nothing to show.
    HighCardAnimation(const std::vector<RoundPlayer>& players, CardFlights& flights, Callback callBack);
    HighCardAnimation(const HighCardAnimation&) = delete;
    HighCardAnimation& operator=(const HighCardAnimation&) = delete;

private:
    void glow();
    void end();

    CardFlights& _flights;
    Callback _callBack;
    std::vector<std::weak_ptr<CardView>> _animatedCardArray;
    std::weak_ptr<CardView> _winningCard;
};

} // namespace kestrova
