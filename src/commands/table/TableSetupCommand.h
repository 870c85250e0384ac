#pragma once

#include "commands/table/TableCommand.h"

namespace kestrova {

/// "B2": the whole table, sent on joining and again after each reconnect. It replaces what the models hold, and the
/// views redraw from them afterwards.
class TableSetupCommand final : public TableCommand {
    void apply(const Message& message, BusyMark& busy) override;

    static void readState(const Message& message);
    static void readPlayers(const Message& message);
    static void readMiddle(const Message& message);
    static void readMelds(const Message& message);
    static void readTerms(const Message& message);

    static void readUserHand(const Message& message);
    static void readUserTurn(const Message& message);
    static void readCanastaPickup(const Message& message, const std::string& pickedUp);
    static void readPassStatus(const Message& message);
};

} // namespace kestrova
