#pragma once

#include "models/CardModel.h"

namespace kestrova {

/// One of the places where jokers could stand, for the user to choose from.
struct MeldOption {
    /// The meld.
    int id = 0;

    // A new meld: all of it, and whether it is a run or a set.
    Cards cards;
    std::string type;

    // A joker added to a run: its code, and the end.
    std::string card;
    std::string pos;
};

} // namespace kestrova
