/*
 * Rebuilds the whole table from one snapshot, as on a reconnect. `apply` clears the models and
 * replaces the view, then reads the state, the players, the middle, the melds and the terms, and
 * for a seated user the hand, the pass status and the turn. The order matters: later readers look
 * up players, the current seat and the table mode that earlier ones have set. Faulty seats, cards
 * and melds are dropped one by one, so the rest of the snapshot still gets through.
 */
#include "commands/table/TableSetupCommand.h"

#include "commands/table/ServerInput.h"
#include "controllers/MidCardsController.h"
#include "controllers/TableController.h"
#include "controllers/TableRules.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "gameEngine/CanastaGameLogic.h"
#include "gameEngine/GinGameLogic.h"
#include "gameEngine/Rummy51GameLogic.h"
#include "models/ActivePlayerModel.h"
#include "models/MeldAreaModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"
#include "views/table/TableFacts.h"
#include "views/table/TableView.h"

namespace kestrova {

using namespace Consts;
using ServerInput::cardCount;
using ServerInput::knownCards;

namespace {

// Entries without a number count on from the one before, so a new one in between shifts those
// after it up to the next explicit number. The stock size is 19 and the side stocks are 21; 20 is
// not read.
enum class Param {
    mode = 1,
    state,
    players,
    turnTime,
    roundNumber,
    passwordProtected,
    turnTimeLeft,
    currentSeat,
    discardPile,
    cardCounts,
    melds,
    hand,
    takenThisTurn,
    knockCard,
    deadwood,
    knockThreshold,
    passStatus,
    scores,
    stockSize,
    sideStocks = 21,
    sideStockOpen,
    redThrees,
    pickupPending,
    scheduleId,
    fee,
    stake,
    maxPlayers,
};
// These positions overlap with those of `SingleParam`: 37 is the highest stake here but the round
// timer there. They may be read only once the table mode is known.
enum class RingParam {
    minStake = 36,
    maxStake,
    roundTimerTime,
    roundTimerTimeLeft,
    totalRounds,
    currentRound,
    wagerType,
    wager1,
    wager2,
    wagerFee,
    potContribution,
};
enum class SingleParam { roundTimerTime = 37, roundTimerTimeLeft, eliminationThreshold = 50 };

/// Follows the cards taken in this turn when they came from the discard pile.
constexpr char PICKUP_MARK = '*';
/// In Rummy 51 and Rummy 40 a smaller hand has opened.
constexpr int UNOPENED_HAND_SIZE = 13;

/// The second field of the rows that `forEachPlayer` walks.
constexpr int VALUE = 1;

/// For a list of rows of a seat and a value.
void forEachPlayer(const std::vector<Row>& rows, void (*read)(PlayerModel&, const Row&)) {
    // Players must have been added before this runs, as rows are matched through the seat. A row
    // for an empty seat is traced and the others go on.
    for (const Row& row : rows) {
        if (const auto player = Manager::C().tableController->playerAt(row.integer(0)))
            read(*player, row);
        else
            ServerInput::traceSkipped(row.join(','), "nobody sits there");
    }
}

/// Only a knock's echo tells whether it was gin, so that is carried over a reconnect.
bool showsKnownKnock(const Message& message) {
    // With no knock card known from before, as on a first visit, there is nothing to carry over.
    const Ref<CardModel>& known = Manager::M().midCardsModel->knockCard();
    return known && known->cardStr == message.text(Param::knockCard);
}

void readRingTerms(const Message& message, TableModel& table) {
    table.minStake = message.real(RingParam::minStake);
    table.maxStake = message.real(RingParam::maxStake);
    table.roundTimerTime = message.integer(RingParam::roundTimerTime);
    table.roundTimerTimeLeft = message.integer(RingParam::roundTimerTimeLeft);
    table.totalNumberOfRounds = message.integer(RingParam::totalRounds);
    table.currentNumberRound = message.integer(RingParam::currentRound);
    table.wagerType = message.integer(RingParam::wagerType);
    table.wager1 = message.real(RingParam::wager1);
    table.wager2 = message.real(RingParam::wager2);
    table.wagerFee = message.real(RingParam::wagerFee);
    table.potConterbution = message.real(RingParam::potContribution);
}

void readSingleTerms(const Message& message, TableModel& table) {
    table.roundTimerTime = message.integer(SingleParam::roundTimerTime);
    table.roundTimerTimeLeft = message.integer(SingleParam::roundTimerTimeLeft);
    table.eliminationThreshold = message.integer(SingleParam::eliminationThreshold);
}

} // namespace

void TableSetupCommand::apply(const Message& message, BusyMark& /*busy*/) {
    auto* const gin = TableRules::as<GinGameLogic>();
    // Settled before the table is cleared, because it compares the old knock card with the one in
    // the message.
    const bool ginWinStands = gin && gin->isGinWin && showsKnownKnock(message);

    table().clearTable();
    table().clearSeats();
    // Views build themselves from their first snapshot only, so a reconnect needs new ones.
    Manager::V().tableView->closeTable();
    Manager::V().tableView->addTable();

    // Opened after the new view is in place and kept until `apply` returns, so it spans all the
    // readers.
    const EventBlock block;
    readState(message);
    readPlayers(message);
    readMiddle(message);
    readMelds(message);
    readTerms(message);
    // Set again only after the readers are done. A different knock card means another knock, for
    // which the old answer would be wrong.
    if (ginWinStands)
        gin->isGinWin = true;
    // Somebody who only watches has no hand, pass status or turn to read.
    if (table().userSeatId() == 0)
        return;
    readUserHand(message);
    readPassStatus(message);
    readUserTurn(message);
}

void TableSetupCommand::readState(const Message& message) {
    TableModel& model = tableModel();
    model.tableMode = message.text(Param::mode);
    model.setTableState(message.text(Param::state));
    model.turnTime = message.real(Param::turnTime);
    model.turnTimeLeft = message.real(Param::turnTimeLeft);
    model.setRoundNumber(message.integer(Param::roundNumber));
    model.passwordProtected = message.text(Param::passwordProtected) == "1";
    const int currentSeat = message.integer(Param::currentSeat);
    // A seat outside the table's range becomes 0, the value for nobody's turn.
    model.setCurrentPlayerSeatId(ServerInput::isSeat(currentSeat) ? currentSeat : 0);
}

void TableSetupCommand::readPlayers(const Message& message) {
    // Players come first, since the four lists below find them by seat.
    for (const Row& row : message.rows(Param::players))
        table().addPlayer(PlayerRecord::read(row));
    table().shiftActivePlayerToBottom();

    // Counts are bounded by `cardCount`, so a wrong number cannot show more cards than two decks
    // hold.
    forEachPlayer(message.rows(Param::cardCounts),
                  [](PlayerModel& player, const Row& row) { player.setNumberOfCards(cardCount(row.integer(VALUE))); });
    forEachPlayer(message.rows(Param::deadwood),
                  [](PlayerModel& player, const Row& row) { player.setDeadwoodValue(row.integer(VALUE)); });
    forEachPlayer(message.rows(Param::scores),
                  [](PlayerModel& player, const Row& row) { player.rummy500Score = row.integer(VALUE); });
    forEachPlayer(message.rows(Param::redThrees),
                  [](PlayerModel& player, const Row& row) { player.redThree = knownCards(row.text(VALUE)); });
}

void TableSetupCommand::readMiddle(const Message& message) {
    MidCardsController& midCards = *Manager::C().midCardsController;
    midCards.addCardsToDiscard(knownCards(message.text(Param::discardPile)));
    midCards.setKnockThreshold(message.text(Param::knockThreshold));
    midCards.model->setStockSize(cardCount(message.integer(Param::stockSize)));
    midCards.model->setBurracoSideStock(cardCount(message.integer(Param::sideStocks)));

    // An empty or unknown knock card leaves both fields alone. A good one also marks the last
    // turn, which `readUserTurn` later takes as a reason for a snapshot.
    if (const std::string knockCard = message.text(Param::knockCard); ServerInput::areCards(knockCard)) {
        midCards.model->setKnockCard(make<CardModel>(CardCode::last(knockCard)));
        tableModel().lastGinTurn = true;
    }
}

void TableSetupCommand::readMelds(const Message& message) {
    enum class At { owner, id, cards, type };
    auto* const canasta = TableRules::as<CanastaGameLogic>();
    // Counts cards over all melds, not within one.
    int melded = 0;
    for (const Row& row : message.rows(Param::melds)) {
        const int owner = row.integer(At::owner);
        // A row with a bad owner, id or card list is skipped alone, and its cards do not enter the
        // count.
        if (!ServerInput::isSeat(owner) || !ServerInput::isMeldId(row.integer(At::id)) ||
            !ServerInput::areCards(row.text(At::cards))) {
            ServerInput::traceSkipped(row.join(','), "no such meld");
            continue;
        }
        melded += CardCode::count(row.text(At::cards));
        // With 105 cards melded, a meld of 4 makes 109, which is over 108, so this meld and all
        // after it are left out. It stops rather than skips because the total can only grow.
        if (melded > ServerInput::MAX_CARDS)
            return ServerInput::traceSkipped("further melds", "there are not so many cards");
        Manager::M().meldAraeModel->addMeld(
            make<MeldModel>(makeCards(row.text(At::cards)), owner, row.integer(At::id), row.text(At::type), false));
        // One meld of the user's own on the table is enough to set the flag. The user's seat is
        // known here because the players were read earlier.
        if (canasta && owner == table().userSeatId())
            canasta->validateMinInitialMeldScore = true;
    }
}

void TableSetupCommand::readTerms(const Message& message) {
    TableModel& model = tableModel();
    model.schedualID = message.real(Param::scheduleId);
    model.fee = message.real(Param::fee);
    model.stake = message.real(Param::stake);
    model.maxPlayers = message.integer(Param::maxPlayers);
    // `readState` has set the mode by now. In any other mode the terms of the two special lists
    // keep their values.
    if (model.tableMode == MODE_RING)
        readRingTerms(message, model);
    else if (model.tableMode == MODE_SINGLE)
        readSingleTerms(message, model);
}

void TableSetupCommand::readUserHand(const Message& message) {
    const std::string hand = knownCards(message.text(Param::hand));
    for (const std::string& card : CardCode::split(hand))
        user().hand->addCard(card);
    // A hand of 10 sets the flag, while 13 or more does not. An empty hand tells nothing about
    // opening, so it does not set the flag either.
    if (auto* rummy51 = TableRules::as<Rummy51GameLogic>())
        rummy51->validateMinInitialMeldScore = !hand.empty() && CardCode::count(hand) < UNOPENED_HAND_SIZE;
    // Only "0" counts as taken; any other text, also an empty one, means that it is not.
    user().sideStockTaken = message.text(Param::sideStockOpen) == "0";
}

void TableSetupCommand::readPassStatus(const Message& message) {
    const int status = message.integer(Param::passStatus);
    // If seat 3 has the turn and passing is allowed, the user in seat 1 may only draw and in seat
    // 2 may draw or pick up, while seat 4 keeps the status sent. With nobody's turn the current
    // seat is 0, so no seat counts as passed.
    const int seat = table().userSeatId();
    // A seat that the first turn has gone by has had its chance to pass.
    if (status == PASS_PICKUP_ALLOWED && seat < tableModel().currentPlayerSeatId())
        user().setPassStatus(seat == 1 ? DRAW_ALLOWED : DRAW_PICKUP_ALLOWED);
    else
        user().setPassStatus(status);
}

void TableSetupCommand::readUserTurn(const Message& message) {
    // What was taken this turn belongs to the current player, so it concerns the user only when
    // the turn is theirs.
    if (tableModel().currentPlayerSeatId() != table().userSeatId())
        return;
    const std::string taken = message.text(Param::takenThisTurn);
    // The codes before the mark are the cards picked up from the pile. Without a mark the cards
    // did not come from there, and the pickup fields are left alone.
    if (const std::size_t mark = taken.find(PICKUP_MARK); mark != std::string::npos) {
        const std::string pickedUp = knownCards(taken.substr(0, mark));
        user().pickupInitiated = true;
        if (TableFacts::playing(GAME_ID_RUMMY40) || TableFacts::playing(GAME_ID_BURRACO))
            user().setPickedUpCard(pickedUp);
        // Does nothing outside Canasta. It may move cards from the hand back to the pile, so it
        // has to run before the snapshot below.
        readCanastaPickup(message, pickedUp);
    }
    // Any taken card counts, with the mark or without it.
    user().setDrawOrPickupInitiated(!taken.empty());
    // Last, so that an undo does not bring back what has just been returned to the pile.
    if (!taken.empty() || tableModel().lastGinTurn)
        table().takeSnapShot();
}

void TableSetupCommand::readCanastaPickup(const Message& message, const std::string& pickedUp) {
    auto* const canasta = TableRules::as<CanastaGameLogic>();
    if (!canasta)
        return;
    user().setPickedUpCard(pickedUp);
    // Both flags are set unless the message has "1", that is, unless the pickup is still pending.
    canasta->validatePickupSent = canasta->pickedUpCardUsed = message.text(Param::pickupPending) != "1";
    // A pickup that is not pending leaves the hand as the server sent it. The test for empty also
    // protects the subtraction below, which would wrap around on an empty text.
    if (canasta->validatePickupSent || pickedUp.empty())
        return;

    // The server counts the whole pile to the hand, but until the pickup stands the user holds only its top card.
    const std::string rest = pickedUp.substr(0, pickedUp.size() - CardCode::LENGTH);
    // After a pickup of three cards, the first two leave the hand and the last, the top card,
    // stays.
    for (const std::string& card : CardCode::split(rest))
        user().hand->removeCard(card);
    // The number read from the card counts included the whole pile, so it is taken anew from the
    // hand.
    user().setNumberOfCards(static_cast<int>(user().hand->cards.size()));
    // The pile is emptied first, so that it ends up holding exactly the cards that went back.
    Manager::M().midCardsModel->clearDiscardPile();
    Manager::C().midCardsController->addCardsToDiscard(rest);
}

} // namespace kestrova
