#pragma once

#include "common/models/ModelBase.h"

namespace kestrova {

/// A friend on the social network.
class FriendModel : public ModelBase {
public:
    FriendModel(std::string friendId, std::string friendAvatarId, std::string displayName, std::string firstName,
                std::string lastName, bool online);

    /// The day of the last gift of chips to this friend, counted from 1970; 0 for never.
    double giftSentTime() const { return _giftSentTime; }
    /// Raises `FREIEND_CHIPS_SENT` with the `double`.
    void setGiftSentTime(double day);

    const std::string id;
    const std::string avatarId;
    const std::string name;
    const std::string fname;
    const std::string lname;
    const bool onlinePresence;

    /// The friend uses the application.
    bool inApp = false;
    int location = 0;
    std::string tableId;
    int serverId = 0;
    int gameId = 0;

private:
    double _giftSentTime = 0;
};

} // namespace kestrova
