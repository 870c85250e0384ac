#pragma once

#include "commands/table/TableCommand.h"

namespace kestrova {

/// "B6": the table's state, and everybody who sits there.
class TableStatusCommand final : public TableCommand {
    void apply(const Message& message, BusyMark& busy) override;
    static void updateSeat(int seatId, const std::vector<Row>& roster);
};

/// "B3": whether the user may sit, in the older form that also brings the balance.
class TakeSeatCommand final : public TableCommand {
    void apply(const Message& message, BusyMark& busy) override;
};

/// "BV": whether the user may sit. The seat itself comes with the next status.
class TakeSeatNewCommand final : public TableCommand {
    void apply(const Message& message, BusyMark& busy) override;
};

/// "B4": the server's verdict on the user's buy-in.
class BuyInCommand final : public TableCommand {
    void apply(const Message& message, BusyMark& busy) override;
};

/// "B5": whether the user may join the next round.
class JoinNextRoundCommand final : public TableCommand {
    void apply(const Message& message, BusyMark& busy) override;
};

} // namespace kestrova
