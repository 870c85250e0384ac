#pragma once

#include "common/commands/ICommand.h"

namespace kestrova {

/// "AI": the user's country, VIP level and deposit history, by which promotions and offers are chosen.
class GetUserParamsCommand final : public ICommand {
public:
    void execute(const Message& message) override;
};

} // namespace kestrova
