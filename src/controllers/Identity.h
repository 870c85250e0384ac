#pragma once

#include <string>

namespace kestrova {

/// Who logs in: a user of the social network, a guest, or a desktop's test profile.
struct Identity {
    std::string id;
    std::string first_name;
    std::string last_name;
    std::string accessToken;
    std::string gender = "m";
    std::string email;
    std::string birthday = "-";
    /// When empty, the picture is the one of `id`.
    std::string extAvatarId;
};

} // namespace kestrova
