/*
 * Draws from Qt's system generator through a distribution, which avoids a remainder's bias.
 */
#include "platform/data/SecureRandom.h"

#include <QRandomGenerator>

#include <random>

namespace kestrova {

int secureRandom(int bound) {
    return std::uniform_int_distribution{0, bound - 1}(*QRandomGenerator::system());
}

} // namespace kestrova
