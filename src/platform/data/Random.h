#pragma once

#include "platform/Current.h"

#include <cstdint>
#include <random>

namespace kestrova {

/// The source of the game's chance: what is shown or picked at random, never what must be hard to guess.
class Random : public Current<Random> {
public:
    Random() { seed(std::random_device{}()); }

    /// The same seed gives the same numbers on every platform.
    void seed(std::uint32_t value) { _engine.seed(value); }

    /// A number from 0 up to, and never reaching, 1.
    double fraction() { return static_cast<double>(_engine()) / (static_cast<double>(std::mt19937::max()) + 1); }
    /// A number from 0 to `bound` - 1.
    int below(int bound) { return static_cast<int>(fraction() * bound); }

private:
    std::mt19937 _engine;
};

} // namespace kestrova
