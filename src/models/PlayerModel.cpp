/*
 * Stores what the table shows of a player, under three rules of announcement. Points, buy-in and
 * status are told only when they differ. The card count is told on every call unless blocked, and
 * rank, avatar, deadwood and gift on every call, blocked or not.
 */
#include "models/PlayerModel.h"

#include "common/Consts.h"

namespace kestrova {

void PlayerModel::setPoints(int points) {
    changeUnlessEqual(_points, points, Consts::PLAYER_POINTS_CHANGED);
}

void PlayerModel::setBuyIn(int buyIn) {
    changeUnlessEqual(_buyIn, buyIn, Consts::PLAYER_BUYIN_CHANGED);
}

void PlayerModel::setStatus(std::string status) {
    changeUnlessEqual(_status, std::move(status), Consts::PLAYER_STATUS_CHANGED);
}

void PlayerModel::setNumberOfCards(int count) {
    _numberOfCards = count;
    updateUnlessBlocked(Consts::PLAYER_NUM_CARDS_UPDATE, count);
}

void PlayerModel::setRank(int rank) {
    _rank = rank;
    update(Consts::UPDATE_PLAYER_RANK, rank);
}

void PlayerModel::setExtAvatarId(std::string id) {
    _extAvatarId = std::move(id);
    // Passes the field, since the parameter has been moved from.
    update(Consts::UPDATE_PLAYER_AVATAR_ID, _extAvatarId);
}

void PlayerModel::setDeadwoodValue(int value) {
    _deadwoodValue = value;
    update(Consts::UPDATE_DEADWOOD_VALUE, value);
}

void PlayerModel::setGiftId(int id) {
    _giftId = id;
    update(Consts::UPDATE_PLAYER_GIFT, id);
}

} // namespace kestrova
