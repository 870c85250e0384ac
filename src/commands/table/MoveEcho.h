#pragma once

#include "controllers/BusyMark.h"

namespace kestrova {

class PlayerModel;

/// One move as the server has played it back to the table. It holds the table's queue until it is finished, or until
/// the last flight that shares it has gone.
class MoveEcho {
public:
    MoveEcho(const Message& message, BusyMark busy);

    /// Whether the move ends the acting player's turn.
    bool passesTurn() const { return nextSeat != actingSeat; }
    /// A meld, an add or a switch, which the user has made on the table before sending it.
    bool isStagedKind() const;
    /// Where on the screen the acting seat is.
    std::string actingDir() const;

    /// Changes the number of cards that the acting player holds.
    void countCards(int change) const;
    /// Lets the user and the queue go on. The next message runs inside this call; a second call does nothing.
    void endPlayerCommand();
    /// Tells the server that the table is ready for the user's turn.
    static void sendAcknoladgeCommand();

    /// 0 is the table itself, and as the next seat nobody.
    const int actingSeat;
    const int command;
    const int nextSeat;
    const std::string cards;
    const int meldId;
    const std::string meldType;
    /// `DIR_ADD_LEFT`, `DIR_ADD_RIGHT`, or anything else when the server leaves it to the client.
    const std::string position;
    const int deadwood;
    /// The turn's time has run out, and the server has discarded for the player.
    const bool serverDiscard;

    /// Null when nobody sits at the acting seat.
    const Ref<PlayerModel> player;
    const bool userActs;
    const bool userHasNextSeat;

private:
    BusyMark _busy;
    bool _finished = false;
};

} // namespace kestrova
