#pragma once

#include "common/commands/ICommand.h"
#include "platform/events/Handle.h"

namespace kestrova {

/// "G0": the session token and the account, or the order to log in at another lobby server.
class LoginCommand final : public ICommand {
public:
    void execute(const Message& message) override;

private:
    void logIn(const Message& reply, bool newUser);
    void takeBonuses(std::vector<Row> bonuses);
    void announceBonuses() const;

    std::vector<Row> _bonuses;
    Handle _waitingForSkin;
};

} // namespace kestrova
