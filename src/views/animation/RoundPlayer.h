#pragma once

#include <string>

namespace kestrova {

/// One player of a round that is starting. The seats are the server's numbers.
struct RoundPlayer {
    int oldSeat = 0;
    /// What the high-card draw has given the player; seat 1 plays first.
    int newSeat = 0;
    std::string highCard;
    std::string redThrees;

    /// A player who drew no high card sits the round out.
    bool dealtIn() const { return !highCard.empty(); }
    bool wonDraw() const { return dealtIn() && newSeat == 1; }
};

} // namespace kestrova
