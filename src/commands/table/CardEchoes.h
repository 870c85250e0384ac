#pragma once

#include "platform/Ref.h"

namespace kestrova {
class MoveEcho;
}

/// The moves whose cards fly between the piles and the hands. The models change as each card lands, and one of the
/// landings finishes the echo.
namespace kestrova::CardEchoes {

void draw(const Ref<MoveEcho>& echo);
/// In Canasta only the top card moves; the rest follows with `validatePickup`.
void pickup(const Ref<MoveEcho>& echo);
void validatePickup(const Ref<MoveEcho>& echo);
/// One that leaves the turn with the player gives a picked-up card back.
void discard(const Ref<MoveEcho>& echo);
void takeSideStock(const Ref<MoveEcho>& echo);

/// Refills a Burraco stock that has run out. `onLanding` runs for each card.
void moveSideStockToStock(const Callback& onLanding = {});

} // namespace kestrova::CardEchoes
