#pragma once

#include <string>

namespace kestrova {

/// An add or a switch of the user's turn, as the rules accepted it.
struct AddRecord {
    /// The meld.
    int id = 0;
    /// The card's code. A switch on a set has two: the card that freed the joker, then the one added before it.
    std::string card;
    /// The end at which an added card went; empty for a switch.
    std::string pos;
    /// The wild card that a Burraco switch moved.
    std::string switchedCard;
    /// The server has been told. The record stays, since the rules read the whole turn.
    bool sent = false;
    /// The server's echo of it has been played. Two alike, such as jokers at the two ends of a run, are told apart
    /// by this.
    bool echoed = false;

    bool operator==(const AddRecord&) const = default;
};

} // namespace kestrova
