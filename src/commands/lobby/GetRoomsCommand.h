#pragma once

#include "common/commands/ICommand.h"

namespace kestrova {

/// "AQ": the lobby's rooms, as one brace tree of ring games and one of tournaments.
class GetRoomsCommand final : public ICommand {
public:
    void execute(const Message& message) override;
};

} // namespace kestrova
