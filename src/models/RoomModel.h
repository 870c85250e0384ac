#pragma once

#include "common/models/ModelBase.h"

namespace kestrova {

/// One room of the lobby.
class RoomModel : public ModelBase {
public:
    RoomModel(std::string roomName, int roomStake, std::string type, int lowestRank, int playTime, int playTimeFilter)
        : name(std::move(roomName)), stake(roomStake), gameType(std::move(type)), minRank(lowestRank),
          timeToPlay(playTime), timeToPlayFilterValue(playTimeFilter) {}

    /// One of `Consts::LOBBY_COVERS_ORDER`.
    std::string name;
    int stake;
    std::string gameType;
    /// The room is locked for a lower rank.
    int minRank;
    int timeToPlay;
    int timeToPlayFilterValue;
    /// The room's place in the strip of covers.
    int orderIndex = 0;
};

} // namespace kestrova
