#pragma once

#include "models/BlockableModel.h"

namespace kestrova {

/// A seated player, as the others see them.
class PlayerModel : public BlockableModel {
public:
    static constexpr int NO_DEADWOOD = -1;

    int points() const { return _points; }
    /// A change raises `PLAYER_POINTS_CHANGED` with the `int`; blockable.
    void setPoints(int points);

    int buyIn() const { return _buyIn; }
    /// A change raises `PLAYER_BUYIN_CHANGED` with the `int`; blockable.
    void setBuyIn(int buyIn);

    /// One of `Consts::PLAYER_STATUS_*`.
    const std::string& status() const { return _status; }
    /// A change raises `PLAYER_STATUS_CHANGED` with the `std::string`; blockable.
    void setStatus(std::string status);

    int numberOfCards() const { return _numberOfCards; }
    /// Raises `PLAYER_NUM_CARDS_UPDATE` with the `int`; blockable.
    void setNumberOfCards(int count);

    int rank() const { return _rank; }
    /// Raises `UPDATE_PLAYER_RANK` with the `int`.
    void setRank(int rank);

    /// With `skinId`, names the profile picture.
    const std::string& extAvatarId() const { return _extAvatarId; }
    /// Raises `UPDATE_PLAYER_AVATAR_ID` with the `std::string`.
    void setExtAvatarId(std::string id);

    /// What the player was left with after a knock, or `NO_DEADWOOD`.
    int deadwoodValue() const { return _deadwoodValue; }
    /// Raises `UPDATE_DEADWOOD_VALUE` with the `int`.
    void setDeadwoodValue(int value);

    /// The gift on the avatar; 0 for none.
    int giftId() const { return _giftId; }
    /// Raises `UPDATE_PLAYER_GIFT` with the `int`.
    void setGiftId(int id);

    std::string name;
    std::string gender;
    std::string avatarId;
    /// The social network's id, or a guest's device id.
    std::string extUserId;
    std::string skinId;
    int rummy500Score = 0;
    /// The codes of the red threes that the player has laid in Canasta.
    std::string redThree;

private:
    int _points = 0;
    int _buyIn = 0;
    std::string _status;
    int _numberOfCards = 0;
    int _rank = 0;
    std::string _extAvatarId;
    int _deadwoodValue = NO_DEADWOOD;
    int _giftId = 0;
};

} // namespace kestrova
