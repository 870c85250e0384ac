#pragma once

#include "platform/Ref.h"
#include "platform/display/Geometry.h"
#include "views/animation/RoundPlayer.h"

#include <vector>

namespace kestrova {

class CardFlights;

/// The deal: backs fly from the stock to the players in turn. The user's stay where they land, in a holder on the
/// animation layer that is named after the seat's place, until the seat shows the real hand. It plays from its
/// construction, and must live until it has ended or the flights have been stopped.
class DealAnimation {
public:
    /// `callback` runs from the event loop, also when there is nothing to deal.
    DealAnimation(const std::vector<RoundPlayer>& players, int cardsPerPlayer, CardFlights& flights, Callback callback);
    DealAnimation(const DealAnimation&) = delete;
    DealAnimation& operator=(const DealAnimation&) = delete;

private:
    /// From the hand's anchor to the place of the card that the user gets after `dealt` others.
    Point placeInUserHand(int dealt) const;
    void land(bool inUserHand, Point place);

    int _cardsPerPlayer;
    int _cardsInFlight = 0;
    Callback _callback;
};

} // namespace kestrova
