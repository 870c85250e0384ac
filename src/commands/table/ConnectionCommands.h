#pragma once

#include "commands/table/TableCommand.h"

namespace kestrova {

/// "C1": the table server has answered the greeting, after a first connection or a reconnect; the client joins.
class TableServerConnectCommand final : public TableCommand {
    void apply(const Message& message, BusyMark& busy) override;
};

/// A message that carries nothing for this client.
class IgnoredTableCommand final : public TableCommand {
    void apply(const Message& /*message*/, BusyMark& /*busy*/) override {}
};

using ConnectToTableCommand = IgnoredTableCommand;
using LeaveTableCommand = IgnoredTableCommand;
using CheckPlayerOnline = IgnoredTableCommand;
using AccountUpdateCommand = IgnoredTableCommand;
using PlayerGiftCommand = IgnoredTableCommand;

} // namespace kestrova
