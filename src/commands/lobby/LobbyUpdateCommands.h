#pragma once

#include "common/commands/ICommand.h"

namespace kestrova {

/// "A1": the list of tables, of which nothing is shown.
class GetTablesCommand final : public ICommand {
public:
    void execute(const Message& message) override;
};

/// "A2": the lobby's statistics, of which only the server's time is used.
class LobbyStatCommand final : public ICommand {
public:
    void execute(const Message& message) override;
};

/// "A4": the user's balance.
class GetBalanceCommand final : public ICommand {
public:
    void execute(const Message& message) override;
};

/// "AR": the number of players per room, which is not shown.
class GetPlayersRoomsCountCommand final : public ICommand {
public:
    void execute(const Message&) override {}
};

/// "T0": a change of the account, made on the server. An empty parameter leaves its figure as it is.
class TelnetBalanceUpdate final : public ICommand {
public:
    void execute(const Message& message) override;
};

} // namespace kestrova
