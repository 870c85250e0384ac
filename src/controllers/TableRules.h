#pragma once

#include "gameEngine/GameLogic.h"

/// The rules of the table that is being played, and how their refusals reach the user.
namespace kestrova::TableRules {

/// Null at a table whose game the client does not know.
GameLogic* find();
/// As `find`, for a move that cannot be judged without them: throws.
GameLogic& current();

/// The rules as those of one family, or null when another game is played.
template <class Family>
Family* as() {
    return dynamic_cast<Family*>(find());
}

/// Opens the error window that explains the result.
void showRefusal(GameLogic::Result result);

} // namespace kestrova::TableRules
