#pragma once

#include "platform/display/Geometry.h"

#include <string_view>

namespace kestrova {
class DisplayObject;
}

/// Where cards fly from and to on the table that is shown, in the coordinates that the animation layer shares with it.
/// The places depend on the game and the deck style, so they are looked up for each flight.
namespace kestrova::TablePlaces {

Point of(const DisplayObject& object);
Point stock();
Point discardPile();
/// The stock, in a game without side stocks.
Point sideStock();
/// The anchor of the hand at one of the four places of the screen.
Point hand(std::string_view dir);
/// Where the next card joins the user's hand.
Point userHand();
/// From one card of the user's spread to the next, so that all of them fit the screen.
double handSpacing(int cardCount);

} // namespace kestrova::TablePlaces
