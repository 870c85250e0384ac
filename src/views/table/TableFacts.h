#pragma once

namespace kestrova {

/// What several views of the table screen ask about the current table.
namespace TableFacts {

bool tilesInUse();
bool running();
/// Burraco and Canasta, which two play face to face.
bool isTwoHanded();
/// The user sits, is in the round and has the turn.
bool userMayMove();

} // namespace TableFacts
} // namespace kestrova
