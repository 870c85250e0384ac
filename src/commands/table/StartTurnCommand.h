#pragma once

#include "commands/table/TableCommand.h"

namespace kestrova {

/// "B9": whose turn starts, and whether the stock was rebuilt for it.
class StartTurnCommand final : public TableCommand {
    void apply(const Message& message, BusyMark& busy) override;
    static void showRebuiltStock();
    static void resetCanastaPickup();
};

} // namespace kestrova
