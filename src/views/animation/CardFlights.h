#pragma once

#include "models/CardCode.h"
#include "platform/display/Geometry.h"
#include "platform/time/Animation.h"

namespace kestrova {

class CardView;

inline constexpr Millis CARD_ANIMIMATION_TIME = 300ms;

/// One card's way across the table, in the coordinates of `TablePlaces`.
struct Flight {
    std::string card = CardCode::BACK;
    Point from;
    Point to;
    Millis delay{};
    Millis duration = CARD_ANIMIMATION_TIME;
    Ease ease = Ease::linear;
    /// The card stays where it lands, instead of making way for the real one.
    bool stays = false;
};

/// Every card in the air above the table, and every step that waits between flights. They are kept together so that
/// nothing can land on a table that has been cleared.
class CardFlights {
public:
    /// Puts the card on the animation layer at once, also when it leaves later.
    Ref<CardView> fly(const Flight& flight, Callback onLanding = {});
    /// Has a timer or a tween stop with the flights.
    void keep(Handle step) { _running.add(std::move(step)); }
    /// Nothing lands or calls back afterwards, and the animation layer is empty.
    void stopAll();
    /// Whether anything is still to land or to call back.
    bool active() const { return _running.active(); }

private:
    HandleGroup _running;
};

} // namespace kestrova
