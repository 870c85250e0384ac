/*
 * Stores the lobby's rooms and settings. Each setter writes its field first and then raises its
 * event, even when the value is the same as before.
 */
#include "models/LobbyModel.h"

#include "common/Consts.h"

namespace kestrova {

void LobbyModel::addRoom(const std::string& name, int stake, std::string gameType, int minRank, int timeToPlay,
                         int timeToPlayFilterValue) {
    // The old room object is not altered: a holder of its Ref keeps the former figures.
    rooms[name] = make<RoomModel>(name, stake, std::move(gameType), minRank, timeToPlay, timeToPlayFilterValue);
}

void LobbyModel::setServerTime(std::string time) {
    _serverTime = std::move(time);
    update(Consts::UPDATE_SERVER_TIME, _serverTime);
}

void LobbyModel::setSoundSettings(bool on) {
    _soundSettings = on;
    update(Consts::SOUND_SETTINGS_UPDATE, on);
}

void LobbyModel::setSoundFXSettings(bool on) {
    _soundFXSettings = on;
    update(Consts::SOUND_FX_SETTINGS_UPDATE, on);
}

} // namespace kestrova
