/*
 * Passes the turn to the seat the server names. The seat is checked before the hold from the
 * user's last move is released, so a faulty message changes nothing. A rebuilt stock is then shown
 * in the manner of the game, and the user's own turn starts with fresh Canasta pickup flags.
 */
#include "commands/table/StartTurnCommand.h"

#include "commands/table/CardEchoes.h"
#include "commands/table/ServerInput.h"
#include "controllers/MidCardsController.h"
#include "controllers/SoundController.h"
#include "controllers/TableController.h"
#include "controllers/TableRules.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "gameEngine/CanastaGameLogic.h"
#include "models/ActivePlayerModel.h"
#include "models/TableModel.h"

namespace kestrova {

void StartTurnCommand::apply(const Message& message, BusyMark& /*busy*/) {
    enum class Param { seat = 1, stockRebuilt };
    const int seatId = message.integer(Param::seat);
    // Seat 0 is let through as a turn that belongs to nobody.
    if (seatId != 0 && !ServerInput::isSeat(seatId))
        return ServerInput::traceSkipped(message.describe(), "no such seat");

    Manager::C().midCardsController->releaseTurn();
    tableModel().setCurrentPlayerSeatId(seatId);
    if (message.integer(Param::stockRebuilt) == 1)
        showRebuiltStock();
    // A user without a seat has seat id 0 too, so 0 must be ruled out first.
    if (seatId != 0 && seatId == table().userSeatId())
        resetCanastaPickup();
}

void StartTurnCommand::showRebuiltStock() {
    // Burraco refills from a side stock, Canasta shows nothing, and the other games play a sound.
    if (tableModel().gameId == Consts::GAME_ID_BURRACO)
        CardEchoes::moveSideStockToStock();
    else if (tableModel().gameId != Consts::GAME_ID_CANASTA)
        Manager::C().soundController->playFx("Reshuffle");
}

void StartTurnCommand::resetCanastaPickup() {
    if (auto* canasta = TableRules::as<CanastaGameLogic>()) {
        canasta->validatePickupSent = canasta->pickedUpCardUsed = false;
        user().setPickedUpCard("");
    }
}

} // namespace kestrova
