/*
 * Fills a channel's handler with a new command object for each message code in that channel's
 * table. Two constant tables pair a code with a factory function, and registration picks one of
 * them by the channel type, then runs each factory and hands the result over with its code. The
 * tables must stay apart because a code has a meaning only within its channel: "C1" stands in
 * both, with a different command class.
 */
#include "core/CommandList.h"

#include "commands/lobby/DisconnectCommand.h"
#include "commands/lobby/GetRoomsCommand.h"
#include "commands/lobby/GetUserParamsCommand.h"
#include "commands/lobby/LobbyServerConnectCommand.h"
#include "commands/lobby/LobbyUpdateCommands.h"
#include "commands/lobby/LoginCommand.h"
#include "commands/table/ConnectionCommands.h"
#include "commands/table/EnterTableCommands.h"
#include "commands/table/PlayerCommandsCommand.h"
#include "commands/table/RoundEndCommands.h"
#include "commands/table/SeatingCommands.h"
#include "commands/table/StartRoundCommand.h"
#include "commands/table/StartTurnCommand.h"
#include "commands/table/TableSetupCommand.h"
#include "controllers/ComController.h"

namespace kestrova::CommandList {
namespace {

struct Entry {
    const char* code;
    // A factory and not a finished command: the tables are shared constants, while a command is
    // made for one handler.
    std::unique_ptr<ICommand> (*cmd)();
};

// All instantiations return the interface type, so commands of unrelated classes fit the single
// pointer type in `Entry`.
template <class Command>
std::unique_ptr<ICommand> create() {
    return std::make_unique<Command>();
}

const std::initializer_list<Entry> LOBBY_COMMAND_LIST = {
    {"C1", create<LobbyServerConnectCommand>}, {"G0", create<LoginCommand>},
    {"AI", create<GetUserParamsCommand>},      {"AQ", create<GetRoomsCommand>},
    {"A1", create<GetTablesCommand>},          {"A2", create<LobbyStatCommand>},
    {"A4", create<GetBalanceCommand>},         {"AR", create<GetPlayersRoomsCountCommand>},
    {"T0", create<TelnetBalanceUpdate>},       {"C2", create<DisconnectCommand>},
    {"AA", create<BackToTableCommand>},        {"AO", create<FindSeatCommand>},
};

const std::initializer_list<Entry> TABLE_COMMAND_LIST = {
    {"B1", create<ConnectToTableCommand>}, {"B2", create<TableSetupCommand>},
    {"B3", create<TakeSeatCommand>},       {"B4", create<BuyInCommand>},
    {"B5", create<JoinNextRoundCommand>},  {"B6", create<TableStatusCommand>},
    {"B7", create<StartRoundCommand>},     {"B9", create<StartTurnCommand>},
    {"BA", create<PlayerCommandsCommand>}, {"BB", create<RoundFinishedCommand>},
    {"BD", create<LeaveTableCommand>},     {"BH", create<RoundCanceledCommand>},
    {"BI", create<EndTournamentCommand>},  {"BU", create<CheckPlayerOnline>},
    {"BV", create<TakeSeatNewCommand>},    {"C1", create<TableServerConnectCommand>},
    {"G5", create<AccountUpdateCommand>},  {"GB", create<PlayerGiftCommand>},
};

} // namespace

// Two calls never share a command object, even for the same type. A type other than `table` gets
// the lobby's entries.
void registerAllCommands(CommandsHandler& cmdHandler, ChannelType type) {
    for (const Entry& entry : type == ChannelType::table ? TABLE_COMMAND_LIST : LOBBY_COMMAND_LIST)
        cmdHandler.registerCommand(entry.code, entry.cmd());
}

} // namespace kestrova::CommandList
