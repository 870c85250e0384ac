/*
 * Fixes a friend's identity at construction, where the strings are moved into const fields. The
 * day of the last gift can change later and is stored before its event goes out.
 */
#include "models/FriendModel.h"

#include "common/Consts.h"

namespace kestrova {

FriendModel::FriendModel(std::string friendId, std::string friendAvatarId, std::string displayName,
                         std::string firstName, std::string lastName, bool online)
    : id(std::move(friendId)), avatarId(std::move(friendAvatarId)), name(std::move(displayName)),
      fname(std::move(firstName)), lname(std::move(lastName)), onlinePresence(online) {}

void FriendModel::setGiftSentTime(double day) {
    _giftSentTime = day;
    update(Consts::FREIEND_CHIPS_SENT, day);
}

} // namespace kestrova
