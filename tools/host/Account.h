#pragma once

#include <string>

namespace kestrova::host {

/// The host's one user. The lobby fills in the identity at each login; the cashier and the tables move the figures.
struct Account {
    std::string extUserId;
    std::string name;
    std::string gender;
    std::string extAvatarId;
    std::string skinId;
    /// Empty before the first login.
    std::string loginToken;

    double balance = 10000;
    int rank = 1;
    int level = 1;
    int xp = 0;
    /// The experience that the next level needs.
    int levelXp = 100;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int freerollMeter = 0;
};

} // namespace kestrova::host
