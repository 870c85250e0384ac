/*
 * Picks the rules class for a game id and moves the context into the new object. Gin and Oklahoma
 * share one class, while each other listed id has its own. An unlisted id gives null, so a caller
 * must test the result before using it.
 */
#include "gameEngine/GameLogicFactory.h"

#include "gameEngine/BurracoGameLogic.h"
#include "gameEngine/CanastaGameLogic.h"
#include "gameEngine/GinGameLogic.h"
#include "gameEngine/Rummy40GameLogic.h"
#include "gameEngine/RummyGameLogic.h"

namespace kestrova {

Ref<GameLogic> makeGameLogic(int gameId, RulesContext context) {
    switch (gameId) {
    case Consts::GAME_ID_GIN:
    case Consts::GAME_ID_OKLAHOMA: return make<GinGameLogic>(std::move(context));
    case Consts::GAME_ID_RUMMY: return make<RummyGameLogic>(std::move(context));
    case Consts::GAME_ID_RUMMY51: return make<Rummy51GameLogic>(std::move(context));
    case Consts::GAME_ID_RUMMY40: return make<Rummy40GameLogic>(std::move(context));
    case Consts::GAME_ID_BURRACO: return make<BurracoGameLogic>(std::move(context));
    case Consts::GAME_ID_CANASTA: return make<CanastaGameLogic>(std::move(context));
    default: return nullptr;
    }
}

} // namespace kestrova
