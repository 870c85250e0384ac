#pragma once

#include "support/ClientDriver.h"

#include <random>

namespace kestrova {

/// A finger without a plan. It goes mostly for what can be touched, and the same seed makes the same touches.
class Monkey {
public:
    Monkey(ClientDriver& client, unsigned seed) : _client(client), _random(seed) {}

    /// One tap, drag or piece of typing. Now and then the finger stays down, and the next touch lifts it.
    void touch();

private:
    void drag();
    void type();
    Point aim();
    Point pointIn(const Rect& box);
    unsigned below(std::size_t bound) { return static_cast<unsigned>(_random() % bound); }

    ClientDriver& _client;
    std::mt19937 _random;
};

} // namespace kestrova
