#pragma once

namespace kestrova {
class MoveEcho;
}

/// The moves that change the melds or only the turn, without a flight. The user's melds, adds and switches are on the
/// table already, so their echoes confirm them: they become part of what an undo restores.
namespace kestrova::MeldEchoes {

void meld(const MoveEcho& echo);
void add(const MoveEcho& echo);
void switchJoker(const MoveEcho& echo);
void knock(const MoveEcho& echo);
void done(const MoveEcho& echo);
void pass(const MoveEcho& echo);

} // namespace kestrova::MeldEchoes
