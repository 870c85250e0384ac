#pragma once

#include "common/commands/ICommand.h"

namespace kestrova {

/// "C1" on the lobby channel: the server has answered the greeting, so a login may go out.
class LobbyServerConnectCommand final : public ICommand {
public:
    void execute(const Message& message) override;
};

} // namespace kestrova
