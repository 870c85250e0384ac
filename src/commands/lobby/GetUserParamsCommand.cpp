/*
 * Copies the server's account figures into the active player model, and from there asks for the
 * promotions that suit the user and reports the user's return. The copying must come first,
 * because filtersOf and reportReturn read the model and not the message.
 */
#include "commands/lobby/GetUserParamsCommand.h"

#include "common/Settings.h"
#include "common/promotion/FiltersParmas.h"
#include "common/utils/Time.h"
#include "controllers/AttributionController.h"
#include "controllers/BusyMark.h"
#include "controllers/promotion/PromotionManager.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/LobbyModel.h"

#include <algorithm>

namespace kestrova {
namespace {

// The numbers run on from 8, so country is 9, registrationDay 10 and averageDeposit 17. They are
// positions in the message: a name put in between would shift all that follow it.
enum class Param {
    vipLevel = 8,
    country,
    registrationDay,
    firstDepositDate,
    lastDepositDate,
    maxDeposit,
    lastDeposit,
    firstDeposit,
    totalDeposit,
    averageDeposit,
};

// TelnetBalanceUpdate stores the server's own number in the same userStatus field, so these values
// must agree with the server's.
enum DepositStatus { neverDeposited = 1, depositor };

constexpr int NEVER = -1;
/// The days after registration on which a return has an event of its own.
constexpr std::int64_t MILESTONE_DAYS[] = {2, 7, 14, 30};

void store(const Message& message, ActivePlayerModel& user) {
    user.vip_id = message.integer(Param::vipLevel);
    user.country = message.text(Param::country);
    user.registrationDate = message.integer(Param::registrationDay);
    user.firstDepositDate = message.integer(Param::firstDepositDate);
    user.lastDepositDate = message.integer(Param::lastDepositDate);
    user.maxDepositAmount = message.integer(Param::maxDeposit);
    user.lastDepositAmount = message.integer(Param::lastDeposit);
    user.firstDepositAmount = message.integer(Param::firstDeposit);
    user.totalDepositAmount = message.integer(Param::totalDeposit);
    user.averageDepositAmount = message.integer(Param::averageDeposit);
    // The status follows from the first deposit's date alone: -1 gives 1, and every other value, 0
    // included, gives 2.
    user.userStatus = user.firstDepositDate == NEVER ? neverDeposited : depositor;
}

// The key and the session count come from the login reply, so LoginCommand must have filled the
// model before; it asks for this message only after that.
FiltersParmas filtersOf(const ActivePlayerModel& user, const LobbyModel& lobby) {
    return {.pData = user.pData,
            .country = user.country,
            .firstDepositDate = user.firstDepositDate,
            .langId = lobby.langId,
            .lastDepositDate = user.lastDepositDate,
            .maxDepositAmount = user.maxDepositAmount,
            .registrationDate = user.registrationDate,
            .skinId = lobby.skinId,
            .userStatus = user.userStatus,
            .vip_id = user.vip_id,
            .numSessions = user.numSessions,
            .balance = user.balance(),
            .lastDepositAmount = user.lastDepositAmount,
            .firstDepositAmount = user.firstDepositAmount,
            .totalDepositAmount = user.totalDepositAmount,
            .averageDepositAmount = user.averageDepositAmount,
            .rank_level = user.rank(),
            .ukey = user.ukey};
}

void requestPromotions(const FiltersParmas& filters) {
    PromotionManager& promotions = *Manager::C().promotionManager;
    // Both callbacks hold a reference to the promotion manager, which therefore has to outlive the
    // request.
    promotions.sendUserFiltersParams(
        filters, Manager::settings().phpBasePath() + Consts::CONDITION_URL,
        [&promotions] { promotions.onSendFilterSuccsess(); }, [&promotions] { promotions.onSendFilterError(); });
}

void reportReturn(const ActivePlayerModel& user) {
    // Both dates are day numbers: registered on day 20000 and back on day 20007 gives 7, reported
    // as "Returned 7D" under "returned7DEventSent". Day 3 is no milestone and falls under
    // "Returned Any Other Day".
    const std::int64_t day = Time::today() - user.registrationDate;
    AttributionController& attribution = *Manager::C().attributionController;
    if (std::ranges::count(MILESTONE_DAYS, day) > 0)
        attribution.reportOnce("Returned " + Str::of(day) + 'D', "returned" + Str::of(day) + "DEventSent");
    else
        attribution.reportOnce("Returned Any Other Day", "returnedAnyOtherDayEventSent");
}

} // namespace

void GetUserParamsCommand::execute(const Message& message) {
    // The mark has a name so that it lasts to the end of the function; a nameless one would end
    // with its own statement.
    const BusyMark busy{*Manager::C().lobbyComController};
    ActivePlayerModel& user = *Manager::M().activePlayerModel;
    store(message, user);
    requestPromotions(filtersOf(user, *Manager::M().lobbyModel));
    reportReturn(user);
}

} // namespace kestrova
