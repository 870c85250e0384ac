/*
 * Flies cards over the animation layer and keeps each tween's handle in one group, so that a
 * single call can stop them all.
 */
#include "views/animation/CardFlights.h"

#include "core/Manager.h"
#include "core/ManagerView.h"
#include "platform/display/Tween.h"
#include "views/components/CardView.h"

namespace kestrova {

Ref<CardView> CardFlights::fly(const Flight& flight, Callback onLanding) {
    auto card = Manager::V().animLayer->add<CardView>(flight.card, Consts::MID_CARD_TYPE);
    card->setPosition(flight.from);

    // The flying card goes before `onLanding` runs, so the callback can put the real one in its
    // place.
    auto land = [card, stays = flight.stays, landed = std::move(onLanding)] {
        if (!stays)
            card->removeFromParent();
        if (landed)
            landed();
    };
    keep(tween(*card, {.x = flight.to.x, .y = flight.to.y}, {flight.duration, flight.delay, flight.ease},
               std::move(land)));
    return card;
}

void CardFlights::stopAll() {
    // Cancelled before the layer is emptied, so no tween is left to move or land a card that is
    // gone. Cards that stayed after landing are removed too.
    _running.cancel();
    Manager::V().animLayer->removeChildren();
}

} // namespace kestrova
