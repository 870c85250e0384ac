#pragma once

#include "models/CashierOffer.h"
#include "models/RoomModel.h"

#include <map>

namespace kestrova {

/// The lobby's settings, rooms and offers, and the seat that the player asks for. A logout resets none of it.
class LobbyModel : public ModelBase {
public:
    /// Replaces a room of the same name.
    void addRoom(const std::string& name, int stake, std::string gameType, int minRank, int timeToPlay,
                 int timeToPlayFilterValue);

    /// The server's date and time; its fourth word is the time of day, as "19:05:33".
    const std::string& serverTime() const { return _serverTime; }
    /// Raises `UPDATE_SERVER_TIME` with the `std::string`.
    void setServerTime(std::string time);

    /// Whether music plays.
    bool soundSettings() const { return _soundSettings; }
    /// Raises `SOUND_SETTINGS_UPDATE` with the `bool`.
    void setSoundSettings(bool on);

    /// Whether effects play.
    bool soundFXSettings() const { return _soundFXSettings; }
    /// Raises `SOUND_FX_SETTINGS_UPDATE` with the `bool`.
    void setSoundFXSettings(bool on);

    std::string langId = "en";
    std::string lobbyVersion = "1.05";
    std::string skinId;

    // From the configuration.
    std::string cacheId;
    std::string onGameLoginFunc;
    std::string onGameStartFunc;
    std::string basePath;
    std::string materialsBasePath;

    // From the login reply, as received.
    std::vector<std::vector<std::string>> ringAchievementsList;
    std::vector<std::vector<std::string>> singleAchievementsList;
    int achievementsCount = -1;

    // The seat that is asked for. A field keeps its value from one request to the next.
    std::string findSeatType;
    std::string findSeatGameType;
    int findSeatStake = 0;
    int findSeatGameId = 0;
    std::string findSeatCategory;

    std::vector<CashierOffer> cashierOffers;
    /// The path of the cashier's background on the materials host; empty for none.
    std::string cashierBGUrl;

    /// By name.
    std::map<std::string, Ref<RoomModel>, std::less<>> rooms;

private:
    std::string _serverTime;
    bool _soundSettings = true;
    bool _soundFXSettings = true;
};

} // namespace kestrova
