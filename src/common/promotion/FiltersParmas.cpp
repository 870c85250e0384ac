/*
 * Builds the JSON body that tells the web server about the player. map() writes each attribute
 * under its filter code and passes the optional ones through valueOf, so that an absent value
 * becomes null while its key is still sent. The plain integers have no absent state and go out as
 * they are, 0 included.
 */
#include "common/promotion/FiltersParmas.h"

#include "common/promotion/PromotionsConsts.h"
#include "common/utils/Str.h"

#include <nlohmann/json.hpp>

namespace kestrova {
namespace {

// The parentheses matter: with braces the library would build an array holding the text.
nlohmann::json valueOf(const std::optional<std::string>& text) {
    return text ? nlohmann::json(*text) : nlohmann::json{};
}

/// By way of its text, so that a whole number is written without a fraction.
nlohmann::json valueOf(std::optional<double> number) {
    // Without a number the text is empty and does not parse. With exceptions turned off that gives
    // a discarded value, which the next line turns into null.
    const auto value = nlohmann::json::parse(number ? Number::text(*number) : "", nullptr, false);
    return value.is_number() ? value : nlohmann::json{};
}

} // namespace

nlohmann::json FiltersParmas::map() const {
    using namespace PromotionsConsts;
    // Of the tracking fields only the text before the first "^" is sent: "12^7" gives "12".
    const nlohmann::json filters{{FILTER_USER_STATUS_ID, userStatus},
                                 {FILTER_DEPOSIT_DATE_ID, valueOf(firstDepositDate)},
                                 {FILTER_MAX_DEPOSIT_AMOUNT_ID, maxDepositAmount},
                                 {FILTER_LAST_DEPOSIT_DATE_ID, valueOf(lastDepositDate)},
                                 {FILTER_REGISTRATION_DATE_ID, valueOf(registrationDate)},
                                 {FILTER_NUM_OF_SESSIONS, numSessions},
                                 {FILTER_BALANCE, valueOf(balance)},
                                 {FILTER_LAST_DEPOSIT_AMOUNT_ID, valueOf(lastDepositAmount)},
                                 {FILTER_FIRST_DEPOSIT_AMOUNT_ID, valueOf(firstDepositAmount)},
                                 {FILTER_TOTAL_DEPOSIT_AMOUNT_ID, valueOf(totalDepositAmount)},
                                 {FILTER_AVERAGE_DEPOSIT_AMOUNT_ID, valueOf(averageDepositAmount)},
                                 {FILTER_VIP_LEVEL_ID, vip_id},
                                 {FILTER_AFFILIATE_ID, Str::split(pData, '^').front()},
                                 {FILTER_COUNTRY_ID, valueOf(country)},
                                 {FILTER_LANGUAGE_ID, valueOf(langId)},
                                 {FILTER_SKIN_ID, valueOf(skinId)},
                                 {FILTER_LAST_LOGIN_DATE, valueOf(lastLoginDate)},
                                 {FILTER_COINS_BALANCE, valueOf(coinsBalance)},
                                 {FILTER_RANK_LEVEL, rank_level}};
    // The doubled braces make userData an object; a single pair would make it an array of two
    // elements.
    return {{"userData", {{"ukey", ukey}}}, {"filters", filters}};
}

} // namespace kestrova
