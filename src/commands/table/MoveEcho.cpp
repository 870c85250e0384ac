/*
 * Reads one server move into constant fields and holds the table's busy mark while the move is
 * played back. The handlers change the models, count cards through the echo and finish with
 * `endPlayerCommand`, which releases the turn if it goes on and then the queue.
 */
#include "commands/table/MoveEcho.h"

#include "commands/table/ServerInput.h"
#include "controllers/MidCardsController.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerView.h"
#include "models/PlayerModel.h"
#include "models/SeatModel.h"
#include "views/table/SeatBottomView.h"
#include "views/table/TableView.h"

#include <algorithm>

namespace kestrova {

using namespace Consts;

namespace {

// The order is that of the message: `actingSeat` is at 1 and `serverDiscard` at 9.
enum class Param { actingSeat = 1, command, nextSeat, cards, meldId, meldType, position, deadwood, serverDiscard };

TableController& table() {
    return *Manager::C().tableController;
}

bool isUserSeat(int seatId) {
    // Seat 0 is ruled out first, so that it cannot match a user whose own seat id is 0.
    return seatId != 0 && seatId == table().userSeatId();
}

} // namespace

// `serverDiscard` depends on whether parameter 9 is present, not on its value. The seats are
// declared before the fields worked out from them, and must stay so.
MoveEcho::MoveEcho(const Message& message, BusyMark busy)
    : actingSeat(message.integer(Param::actingSeat)), command(message.integer(Param::command)),
      nextSeat(message.integer(Param::nextSeat)), cards(message.text(Param::cards)),
      meldId(message.integer(Param::meldId)), meldType(message.text(Param::meldType)),
      position(message.text(Param::position)), deadwood(message.integer(Param::deadwood)),
      serverDiscard(message.size() > Position{Param::serverDiscard}.index), player(table().playerAt(actingSeat)),
      userActs(isUserSeat(actingSeat)), userHasNextSeat(isUserSeat(nextSeat)), _busy(std::move(busy)) {}

bool MoveEcho::isStagedKind() const {
    return command == CMD_MELD || command == CMD_ADD || command == CMD_SWITCH;
}

std::string MoveEcho::actingDir() const {
    return table().getSeatByID(actingSeat)->dir;
}

void MoveEcho::countCards(int change) const {
    // Below zero for a moment, when a player melds cards that are still in the air.
    player->setNumberOfCards(
        std::clamp(player->numberOfCards() + change, -ServerInput::MAX_CARDS, ServerInput::MAX_CARDS));
}

void MoveEcho::endPlayerCommand() {
    // Set before anything else, because the release below can lead back here.
    if (std::exchange(_finished, true))
        return;
    // A turn that is over stays held until the next one starts.
    const bool endsTurn = passesTurn() && (command == CMD_DISCARD || command == CMD_KNOCK || command == CMD_DONE);
    if (userActs && !isStagedKind() && !endsTurn)
        Manager::C().midCardsController->releaseTurn();

    TableView& view = *Manager::V().tableView;
    view.enableButtons();
    view.bottomSeat()->hideUndoBtn();
    // Comes last, since the next message may run at once and must find the turn and the buttons
    // settled.
    _busy.release();
}

void MoveEcho::sendAcknoladgeCommand() {
    table().send("B8");
}

} // namespace kestrova
