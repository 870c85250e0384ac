#pragma once

namespace kestrova {

/// What the views, controllers and handlers of the table ask about it.
namespace TableFacts {

bool tilesInUse();
bool running();
bool playing(int gameId);
/// Gin and Oklahoma.
bool isGin();
/// Burraco and Canasta, which two play face to face.
bool isTwoHanded();
/// The user sits, is in the round and has the turn.
bool userMayMove();

} // namespace TableFacts
} // namespace kestrova
