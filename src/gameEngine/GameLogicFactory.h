#pragma once

#include "gameEngine/GameLogic.h"

namespace kestrova {

/// New rules for one of `Consts::VALID_GAME_IDS`; null for any other id.
Ref<GameLogic> makeGameLogic(int gameId, RulesContext context);

} // namespace kestrova
