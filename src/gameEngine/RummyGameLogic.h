#pragma once

#include "gameEngine/GameLogic.h"

namespace kestrova {

/// Rummy: the shared rules, with the ace at either end of a run.
class RummyGameLogic : public GameLogic {
public:
    explicit RummyGameLogic(RulesContext context) : GameLogic(std::move(context), {.high = true, .low = true}) {}
};

} // namespace kestrova
