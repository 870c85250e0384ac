#pragma once

#include "commands/table/TableCommand.h"

namespace kestrova {

class MoveEcho;

/// "BA": any player's move, as the server has accepted it. `CardEchoes` and `MeldEchoes` play it on the table.
class PlayerCommandsCommand final : public TableCommand {
    void apply(const Message& message, BusyMark& busy) override;

    /// What keeps the move from being played on this table; empty when nothing does.
    static std::string_view flawOf(const MoveEcho& echo);
    static bool namesKnownCards(const MoveEcho& echo);
    static bool userHoldsCard(const MoveEcho& echo);
    static void play(const Ref<MoveEcho>& echo);
};

} // namespace kestrova
