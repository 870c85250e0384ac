#pragma once

#include "host/dealer/Dealer.h"

namespace kestrova {

class ClientDriver;

/// Where the cards of a round are, fact by fact, such as "hand" or "cards of seat 3".
using TableState = std::map<std::string, std::string>;

/// What the user is entitled to know.
TableState stateOfDealer(const host::Dealer& dealer);
TableState stateInModels();
/// Only what the screen of the game has a place for.
TableState stateOnScreen(const ClientDriver& client);

} // namespace kestrova
