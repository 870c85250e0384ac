#pragma once

#include "common/commands/ICommand.h"
#include "platform/events/Handle.h"

#include <string>

namespace kestrova {

/// Which table it is, and what is played there.
struct TableIdentity {
    std::string tableId;
    std::string serverId;
    int gameId = 0;
    std::string category;
};

/// "AO" on the lobby channel: the search for a seat has ended.
class FindSeatCommand final : public ICommand {
public:
    void execute(const Message& message) override;
};

/// "AA" on the lobby channel: the table at which the user still sits. Unless the user has asked for it, the user is
/// asked first.
class BackToTableCommand final : public ICommand {
public:
    void execute(const Message& message) override;

private:
    void askUser();

    TableIdentity _table;
    Handle _waitForSkin;
};

} // namespace kestrova
