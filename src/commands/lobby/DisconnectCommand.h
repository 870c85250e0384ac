#pragma once

#include "common/commands/ICommand.h"

namespace kestrova {

/// "C2": the server ends the session, because the account has logged in elsewhere or is barred.
class DisconnectCommand final : public ICommand {
public:
    void execute(const Message& message) override;
};

} // namespace kestrova
