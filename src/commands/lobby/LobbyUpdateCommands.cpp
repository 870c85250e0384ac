/*
 * Applies the short lobby updates to the models, each under a BusyMark on the lobby channel except
 * TelnetBalanceUpdate. Both messages that carry a balance store it through takeBalance, which
 * keeps the daily bonus model in step.
 */
#include "commands/lobby/LobbyUpdateCommands.h"

#include "controllers/BusyMark.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/DailyBonusModel.h"
#include "models/LobbyModel.h"

namespace kestrova {
namespace {

// The login holds back an uncollected daily bonus and clears inBalance; a balance from here is
// stored whole, so the flag is set. It is set first, so that whatever setBalance sets off already
// finds it.
void takeBalance(double balance) {
    Manager::M().dailyBonusModel->inBalance = true;
    Manager::M().activePlayerModel->setBalance(balance);
}

} // namespace

void GetTablesCommand::execute(const Message&) {
    const BusyMark busy{*Manager::C().lobbyComController};
}

void LobbyStatCommand::execute(const Message& message) {
    enum class Param { serverTime = 3 };
    const BusyMark busy{*Manager::C().lobbyComController};
    Manager::M().lobbyModel->setServerTime(message.text(Param::serverTime));
}

void GetBalanceCommand::execute(const Message& message) {
    enum class Param { balance = 4 };
    const BusyMark busy{*Manager::C().lobbyComController};
    takeBalance(message.real(Param::balance));
}

void TelnetBalanceUpdate::execute(const Message& message) {
    enum class Param { rank, level, xp, balance, depositStatus };
    // Tests the text and not the number, so a figure sent as "0" is still stored.
    const auto has = [&](Param param) { return !message.text(param).empty(); };
    ActivePlayerModel& user = *Manager::M().activePlayerModel;
    if (has(Param::rank))
        user.setRank(message.integer(Param::rank));
    if (has(Param::level))
        user.level = message.integer(Param::level);
    if (has(Param::xp))
        user.xp = message.integer(Param::xp);
    if (has(Param::balance))
        takeBalance(message.real(Param::balance));
    if (has(Param::depositStatus))
        user.userStatus = message.integer(Param::depositStatus);
}

} // namespace kestrova
