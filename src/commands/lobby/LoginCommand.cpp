/*
 * Handles the reply to a login: it either fills the models and starts the lobby, or moves on to
 * another server. In logIn the order counts: a change of user clears the old daily bonus,
 * takeBonuses stores the new one, and takeFigures then subtracts it from the balance. Bonus
 * messages may have to wait for the graphics, so _bonuses keeps the rows until announceBonuses can
 * show them.
 */
#include "commands/lobby/LoginCommand.h"

#include "common/utils/FunctionObject.h"
#include "common/utils/KSTrace.h"
#include "controllers/AttributionController.h"
#include "controllers/ComController.h"
#include "controllers/SharedObjectController.h"
#include "controllers/StartupController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/DailyBonusModel.h"
#include "models/LobbyModel.h"
#include "views/windows/MessageWindow.h"

namespace kestrova {
namespace {

// Position 4 has two meanings: the server to go to if the result is otherServer, and the user's
// level otherwise.
enum class Param {
    result = 0,
    userKey = 2,
    bonuses = 3,
    level = 4,
    serverId = 4,
    rank = 5,
    balance = 7,
    xp = 8,
    levelXp = 9,
    gamesPlayed = 10,
    gamesWon = 11,
    activeGift = 14,
    freerollMeter = 15,
    ringAchievements = 16,
    singleAchievements = 17,
    achievementsCount = 18,
};

enum class Result { knownUser = 1, newUser = 2, otherServer = 3 };

// The columns of a bonus row. For example, 0^1^700^2^25^3^50 is a granted bonus of type 1 over
// 700, with 2 friends at 25 and 3 days at 50.
enum class Bonus { status, type, amount, friendsCount, friendValue, daysCount, dayValue };

/// Each may open a window, and one message has room for thousands.
constexpr std::size_t MAX_BONUSES = 20;

bool isGranted(const Row& bonus) {
    return bonus.text(Bonus::status) == "0";
}

int countSession() {
    SharedObjectController& store = *Manager::C().sharedObjectController;
    // Adding 1.0 makes the sum a double, so a stored count at the limit of int does not overflow
    // in the addition. With nothing stored, the first session counts as 1.
    const int count = Number::integer(store.getParam<int>(Consts::NUMBER_SESSION_KEY).value_or(0) + 1.0);
    store.saveParam(Consts::NUMBER_SESSION_KEY, count);
    return count;
}

void setDailyBonus(const Row& bonus) {
    DailyBonusModel& daily = *Manager::M().dailyBonusModel;
    daily.bonusAmount = bonus.integer(Bonus::amount);
    daily.friendsCount = bonus.integer(Bonus::friendsCount);
    daily.friendValue = bonus.integer(Bonus::friendValue);
    daily.daysCount = bonus.integer(Bonus::daysCount);
    daily.dayValue = bonus.integer(Bonus::dayValue);
    daily.type = Consts::DAILY_BONUS_ID;
}

// The empty row overwrites the amounts of the former user, and clearing bonusAwarded lets the next
// user's bonus be held back again.
void forgetDailyBonus() {
    setDailyBonus({});
    Manager::M().dailyBonusModel->bonusAwarded = false;
}

/// The server's balance includes the daily bonus; the one shown leaves it out until the wheel has paid it.
int uncollectedBonus() {
    const DailyBonusModel& daily = *Manager::M().dailyBonusModel;
    return daily.bonusAwarded ? 0 : daily.bonusAmount;
}

std::vector<std::vector<std::string>> textsOf(const std::vector<Row>& rows) {
    std::vector<std::vector<std::string>> texts;
    texts.reserve(rows.size());
    for (const Row& row : rows)
        texts.push_back(row.texts());
    return texts;
}

void takeFigures(const Message& reply) {
    ActivePlayerModel& user = *Manager::M().activePlayerModel;
    user.level = reply.integer(Param::level);
    user.setRank(reply.integer(Param::rank));
    Manager::M().dailyBonusModel->inBalance = false;
    // With 5700 from the server and an unpaid bonus of 700 the user sees 5000. Once bonusAwarded
    // is set, a new login shows the full 5700.
    user.setBalance(reply.real(Param::balance) - uncollectedBonus());
    user.levelXp = reply.integer(Param::levelXp);
    user.xp = reply.integer(Param::xp);
    user.gamesPlayed = reply.integer(Param::gamesPlayed);
    user.gamesWon = reply.integer(Param::gamesWon);
    user.activeGiftID = reply.integer(Param::activeGift);
    user.setFreerollMeterBalance(reply.integer(Param::freerollMeter));

    LobbyModel& lobby = *Manager::M().lobbyModel;
    lobby.ringAchievementsList = textsOf(reply.rows(Param::ringAchievements));
    lobby.singleAchievementsList = textsOf(reply.rows(Param::singleAchievements));
    lobby.achievementsCount = reply.integer(Param::achievementsCount);
}

void redirect(int serverId) {
    Manager::C().startupController->loginTry = 2;
    Manager::C().lobbyComController->redirectToAnotherServer(serverId);
}

} // namespace

void LoginCommand::execute(const Message& message) {
    // Cleared before the result is looked at, so a redirect or an unknown result ends the waiting
    // too.
    Manager::C().startupController->awaitingLoginReply = false;
    Manager::C().attributionController->reportOnce("Login", "loginEventSent");
    switch (Result{message.integer(Param::result)}) {
    case Result::knownUser: return logIn(message, false);
    case Result::newUser: return logIn(message, true);
    case Result::otherServer: return redirect(message.integer(Param::serverId));
    default: return;
    }
}

void LoginCommand::logIn(const Message& reply, bool newUser) {
    // The token is hidden before anything below can trace it.
    KSTrace::hideSecret(reply.loginToken());
    ActivePlayerModel& user = *Manager::M().activePlayerModel;
    user.loginToken = reply.loginToken();
    user.newUser = newUser;
    user.numSessions = countSession();
    // The exchange stores the new key and returns the old one. The same user logging in again
    // keeps the daily bonus and whether it was awarded. This must come before takeBonuses, or it
    // would wipe the bonus that has just arrived.
    if (const int ukey = reply.integer(Param::userKey); std::exchange(user.ukey, ukey) != ukey)
        forgetDailyBonus();
    Manager::C().attributionController->setUserId(user.ukey);

    takeBonuses(reply.rows(Param::bonuses));
    takeFigures(reply);
    user.loginReceived = true;
    Manager::C().startupController->initLobby();
    // The answer goes to GetUserParamsCommand, which reads the key, rank and balance stored above.
    Manager::C().lobbyComController->send("AI");
}

// Without bonuses in the reply, the daily bonus already stored for this user stays.
void LoginCommand::takeBonuses(std::vector<Row> bonuses) {
    if (bonuses.empty())
        return;
    _bonuses = std::move(bonuses);
    // Only ever shortens the list: 3 rows stay 3, and 5000 become 20.
    _bonuses.resize(std::min(_bonuses.size(), MAX_BONUSES));
    for (const Row& bonus : _bonuses)
        if (isGranted(bonus) && bonus.integer(Bonus::type) == Consts::DAILY_BONUS_ID)
            setDailyBonus(bonus);

    // Only the messages wait for the graphics; the daily bonus is stored above at once, because
    // takeFigures needs its amount. The listener reads _bonuses when the event comes, so it
    // announces the latest list.
    if (Manager::C().startupController->graphicLoaded)
        announceBonuses();
    else
        _waitingForSkin =
            listenOnce(Manager::dispatcher(), Consts::GRAPHICS_LOADED_EVENT, [this] { announceBonuses(); });
}

// Opens a message for dynamic bonuses only. Refused ones are traced, and a granted daily bonus
// passes without a message, as setDailyBonus has already stored it.
void LoginCommand::announceBonuses() const {
    for (const Row& bonus : _bonuses) {
        if (!isGranted(bonus))
            KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "bonus refused", bonus.join(' '));
        else if (bonus.integer(Bonus::type) == Consts::DYNAMIC_BONUS_ID)
            Window::open<MessageWindow>(Consts::MESSAGE_WINDOW_TYPE_BONUS, "dinamic_bonus_message",
                                        TextParams{bonus.text(Bonus::amount)});
    }
}

} // namespace kestrova
