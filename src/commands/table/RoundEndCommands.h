#pragma once

#include "commands/table/TableCommand.h"

namespace kestrova {

/// "BB": the results of a round, and after a game's last round the user's outcome.
class RoundFinishedCommand final : public TableCommand {
    void apply(const Message& message, BusyMark& busy) override;
};

/// "BI": the payouts of a tournament, and the user's outcome.
class EndTournamentCommand final : public TableCommand {
    void apply(const Message& message, BusyMark& busy) override;
};

/// "BH": the round is called off and the stake refunded.
class RoundCanceledCommand final : public TableCommand {
    void apply(const Message& message, BusyMark& busy) override;
};

} // namespace kestrova
