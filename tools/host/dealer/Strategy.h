#pragma once

#include "host/dealer/Rehearsal.h"

namespace kestrova::host {

/// What a simple player in the seat to move does next: greedy, legal by the client's rules, and the same for the same
/// round. It looks at no other hand and not at the stock. Ask again once the plan's moves are made.
Plan planMoves(const Round& round);

} // namespace kestrova::host
