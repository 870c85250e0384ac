/*
 * Plays a move from the server on the table. `apply` wraps the message in a `MoveEcho`, has
 * `flawOf` compare it with the table, clears the way for the user's own move or a passed turn, and
 * hands the echo to `play`. Moves of cards keep a shared reference and finish the echo later,
 * while moves on melds are finished before `play` returns. The checks come ahead of the first
 * change, so a refused move is traced and leaves the table as it was.
 */
#include "commands/table/PlayerCommandsCommand.h"

#include "commands/table/CardEchoes.h"
#include "commands/table/MeldEchoes.h"
#include "commands/table/MoveEcho.h"
#include "commands/table/ServerInput.h"
#include "controllers/MidCardsController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/MeldAreaModel.h"
#include "models/TableModel.h"
#include "views/midCards/MidCardsView.h"
#include "views/table/SeatView.h"
#include "views/table/TableView.h"

namespace kestrova {

using namespace Consts;

void PlayerCommandsCommand::apply(const Message& message, BusyMark& busy) {
    // The echo takes over the hold on the queue here, so `busy` must not be used below.
    const auto echo = make<MoveEcho>(message, std::move(busy));
    if (const std::string_view flaw = flawOf(*echo); !flaw.empty())
        return ServerInput::traceSkipped(message.describe(), flaw);

    if (echo->userActs && !echo->isStagedKind()) {
        // Only the user's own echo of a kind that is not staged gets here. What was under way is
        // dropped before the turn is held; `StartTurnCommand` releases it again.
        Manager::C().midCardsController->abandonMove();
        Manager::C().midCardsController->holdTurn();
    }
    if (echo->player && echo->passesTurn()) {
        Manager::V().tableView->getSeatViewById(echo->actingSeat)->endTurn();
        Manager::V().tableView->midCardsView->disableButtons();
    }
    play(echo);
}

std::string_view PlayerCommandsCommand::flawOf(const MoveEcho& echo) {
    if (tableModel().numberOfPlayers == 0)
        return "the table is empty";
    // A side stock move from seat 0 is the one move that needs no player, so code behind this
    // check may meet a null `player`.
    if (!echo.player && !(echo.actingSeat == 0 && echo.command == CMD_MOVE_SIDE_STOCK))
        return "nobody sits at the acting seat";
    if (echo.nextSeat != 0 && !ServerInput::isSeat(echo.nextSeat))
        return "no such next seat";
    if (echo.isStagedKind() && !ServerInput::isMeldId(echo.meldId))
        return "no such meld id";
    // A new meld cannot be on the table yet, but the other staged kinds work on one that must be
    // there.
    if (echo.isStagedKind() && echo.command != CMD_MELD && !Manager::M().meldAraeModel->getMeldById(echo.meldId))
        return "no such meld";
    if (!namesKnownCards(echo))
        return "no such card";
    // Comes after the card check, which has made sure that there is a last card to look for.
    if (echo.userActs && (echo.command == CMD_DISCARD || echo.command == CMD_KNOCK) && !userHoldsCard(echo))
        return "the user does not hold the card";
    return {};
}

bool PlayerCommandsCommand::namesKnownCards(const MoveEcho& echo) {
    switch (echo.command) {
    case CMD_DRAW:
    // What another player takes may be left unnamed, so only the user's own cards have to be
    // known.
    case CMD_MOVE_SIDE_STOCK: return !echo.userActs || ServerInput::areCards(echo.cards);
    case CMD_PICKUP:
    case CMD_DISCARD:
    case CMD_MELD:
    case CMD_ADD:
    case CMD_KNOCK:
    case CMD_SWITCH: return ServerInput::areCards(echo.cards);
    default: return true;
    }
}

bool PlayerCommandsCommand::userHoldsCard(const MoveEcho& echo) {
    // The server's own discard first undoes the turn.
    const HandModel& hand = *user().hand;
    // With a draw or pickup already made, the server's discard is looked up in `tempCards`; in the
    // other cases the present hand counts.
    const Cards& held = echo.serverDiscard && user().drawOrPickupInitiated() ? hand.tempCards : hand.cards;
    return findCard(held, CardCode::last(echo.cards)) != held.end();
}

void PlayerCommandsCommand::play(const Ref<MoveEcho>& echo) {
    switch (echo->command) {
    // These finish the echo when their cards have landed.
    case CMD_PICKUP: return CardEchoes::pickup(echo);
    case CMD_DRAW: return CardEchoes::draw(echo);
    case CMD_DISCARD: return CardEchoes::discard(echo);
    case CMD_MOVE_SIDE_STOCK: return CardEchoes::takeSideStock(echo);
    case CMD_VALIDATE_PICKUP: return CardEchoes::validatePickup(echo);

    case CMD_MELD: MeldEchoes::meld(*echo); break;
    case CMD_ADD: MeldEchoes::add(*echo); break;
    case CMD_SWITCH: MeldEchoes::switchJoker(*echo); break;
    case CMD_KNOCK: MeldEchoes::knock(*echo); break;
    case CMD_DONE: MeldEchoes::done(*echo); break;
    case CMD_PASS: MeldEchoes::pass(*echo); break;
    default: break;
    }
    // A command without a case of its own also ends here, so that its echo is finished too.
    echo->endPlayerCommand();
}

} // namespace kestrova
