/*
 * Runs the start of a round in three stages that hang on two animations. `apply` stores the
 * message and starts the high-card draw; its end reseats the players and starts the deal; the end
 * of the deal fills the middle and the user's hand. The hold on the queue passes through `_busy`
 * from stage to stage and is let go when the last one returns. `_message` and `_players` are kept
 * as members because the later stages run after `apply` is over.
 */
#include "commands/table/StartRoundCommand.h"

#include "commands/table/ServerInput.h"
#include "controllers/MidCardsController.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"
#include "views/table/TableFacts.h"
#include "views/table/TableView.h"

#include <algorithm>

namespace kestrova {

using namespace Consts;

namespace {

enum class Param {
    players = 1,
    firstDiscard,
    cardsPerPlayer,
    hand,
    stockSize = 6,
    // Parameters 5 and 7 to 10 are not read here, hence the explicit numbers; the freeroll meter
    // is 12.
    redThreeReplacements = 11,
    freerollMeter
};

std::vector<RoundPlayer> readPlayers(const std::vector<Row>& rows) {
    enum class At { oldSeat, newSeat, highCard, redThrees };
    std::vector<RoundPlayer> players;
    for (const Row& row : rows) {
        // Both card fields lose unknown codes first, and of the high card's field only the last
        // code is kept.
        const RoundPlayer player{row.integer(At::oldSeat), row.integer(At::newSeat),
                                 CardCode::last(ServerInput::knownCards(row.text(At::highCard))),
                                 ServerInput::knownCards(row.text(At::redThrees))};
        const auto sharesSeat = [&player](const RoundPlayer& other) {
            return other.oldSeat == player.oldSeat || other.newSeat == player.newSeat;
        };
        // Each old and each new seat may occur once. After a row that moves seat 1 to 3, a row
        // from 2 to 3 is skipped, so no two players can land on one chair.
        if (ServerInput::isSeat(player.oldSeat) && ServerInput::isSeat(player.newSeat) &&
            std::ranges::none_of(players, sharesSeat))
            players.push_back(player);
        else
            ServerInput::traceSkipped(row.join(','), "no such seat is free");
    }
    return players;
}

void raise(std::string_view type) {
    Manager::dispatcher().dispatchEvent(Event{type});
}

} // namespace

void StartRoundCommand::apply(const Message& message, BusyMark& busy) {
    _message = message;
    _players = readPlayers(message.rows(Param::players));
    // Stays set through both animations and is cleared at the end of the deal. The seat button is
    // refreshed after each change.
    tableModel().inReassign = true;
    Manager::V().tableView->showTakeSeatBtn();
    Manager::M().midCardsModel->setBurracoSideStock(MidCardsModel::SIDE_STOCKS);
    user().sideStockTaken = false;

    _highCardDraw.emplace(_players, table().flights, [this] { onHighCardAnimationEnd(); });
    // Taken over only once the animation exists. If starting it throws, the caller's mark still
    // frees the queue.
    _busy = std::move(busy);
}

void StartRoundCommand::onHighCardAnimationEnd() {
    // Held by a local meanwhile, so that an error frees the queue.
    BusyMark busy = std::move(_busy);
    // Seats change before the events go out, so that listeners find the new order, and before the
    // deal, which `onDealAnimationEnd` completes by new seat.
    reassignSeats();
    raise(REASSIGN_SEAT_PLAYER);
    raise(END_HIGH_CARD_ANIM);
    _deal.emplace(_players, cardsPerPlayer(), table().flights, [this] { onDealAnimationEnd(); });
    _busy = std::move(busy);
}

void StartRoundCommand::reassignSeats() const {
    std::map<int, Ref<PlayerModel>> bySeat;
    // All seats are emptied before one is filled. If players swap seats 1 and 3, placing them one
    // by one would overwrite the second before it was moved. The map keeps the players alive in
    // between.
    for (const auto& seat : tableModel().seats()) {
        bySeat[seat->seatId] = seat->player();
        seat->setPlayer(nullptr);
    }

    const EventBlock block;
    for (const RoundPlayer& row : _players) {
        // An old seat without a player gives null and is passed over; a player whom no row names
        // stays without a seat.
        if (const Ref<PlayerModel>& player = bySeat[row.oldSeat]) {
            table().getSeatByID(row.newSeat)->setPlayer(player);
            player->setNumberOfCards(cardsPerPlayer());
        }
    }
    table().countPlayers();
    // Comes after all players are placed, since it works from their new seats.
    table().shiftActivePlayerToBottom();
}

void StartRoundCommand::onDealAnimationEnd() {
    // A local again, so the queue is freed on return, after everything below is done.
    const BusyMark busy = std::move(_busy);
    tableModel().numCardsToDeal = cardsPerPlayer();
    for (const RoundPlayer& row : _players) {
        if (const auto player = table().playerAt(row.newSeat)) {
            player->setNumberOfCards(cardsPerPlayer());
            // Outside Canasta the field is emptied, so nothing stays from an earlier round.
            player->redThree = TableFacts::playing(GAME_ID_CANASTA) ? row.redThrees : "";
        }
    }
    fillMiddle();
    if (tableModel().activePlayer)
        fillUserHand();
    user().setFreerollMeterBalance(_message.integer(Param::freerollMeter));
    raise(END_DEAL_ANIM);

    // The seat is the one given by the high-card draw, and the answer goes out only after the
    // table is filled.
    if (table().userSeatId() == 1 && user().status() == PLAYER_STATUS_IN)
        table().send("B8");
    tableModel().inReassign = false;
    Manager::V().tableView->showTakeSeatBtn();
}

void StartRoundCommand::fillMiddle() const {
    // A short deal ends while the last round's melds are still on show.
    table().clearMelds();
    MidCardsController& midCards = *Manager::C().midCardsController;
    // An unknown code leaves this empty, and both the pile and the knock threshold are then set
    // from the empty text.
    const std::string firstDiscard = ServerInput::knownCards(_message.text(Param::firstDiscard));
    midCards.model->clearDiscardPile();
    midCards.addCardsToDiscard(firstDiscard);
    midCards.setKnockThreshold(firstDiscard);
    midCards.model->setStockSize(ServerInput::cardCount(_message.integer(Param::stockSize)));
}

void StartRoundCommand::fillUserHand() const {
    {
        // The seat shows the hand as a whole.
        const EventBlock block;
        // The hand is replaced, not added to, so cards of the last round cannot remain.
        user().hand->clearHand();
        for (const std::string& card : CardCode::split(ServerInput::knownCards(_message.text(Param::hand))))
            user().hand->addCard(card);
    }
    if (TableFacts::isGin())
        user().setPassStatus(PASS_PICKUP_ALLOWED);
    if (TableFacts::playing(GAME_ID_CANASTA))
        user().redThreeReplacments = ServerInput::knownCards(_message.text(Param::redThreeReplacements));
}

int StartRoundCommand::cardsPerPlayer() const {
    // Worked out from the message at each call, so the reseating, the deal and the final counts
    // agree on one bounded number.
    return ServerInput::cardCount(_message.integer(Param::cardsPerPlayer));
}

} // namespace kestrova
