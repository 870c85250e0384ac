#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace kestrova {

/// The player's attributes, by which the web server chooses the promotion rules. What has no value is sent as null.
struct FiltersParmas {
    /// The body of the request for the rules.
    nlohmann::json map() const;

    /// Tracking fields separated by "^", of which the first is the affiliate.
    std::string pData;
    std::optional<std::string> country;
    std::optional<double> firstDepositDate;
    std::optional<std::string> langId;
    std::optional<double> lastDepositDate;
    int maxDepositAmount = 0;
    std::optional<double> registrationDate;
    std::optional<std::string> skinId;
    int userStatus = 0;
    int vip_id = 0;
    int numSessions = 0;
    std::optional<double> balance;
    std::optional<double> lastDepositAmount;
    std::optional<double> firstDepositAmount;
    std::optional<double> totalDepositAmount;
    std::optional<double> averageDepositAmount;
    std::optional<double> coinsBalance;
    std::optional<double> lastLoginDate;
    int rank_level = 0;
    int ukey = 0;
};

} // namespace kestrova
