/*
 * Answers yes-or-no questions about the table, reading the managers' models and views afresh on
 * each call and keeping no state of its own.
 */
#include "views/table/TableFacts.h"

#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/TableModel.h"
#include "views/table/SeatView.h"
#include "views/table/TableView.h"

namespace kestrova {

bool TableFacts::tilesInUse() {
    return Manager::M().tableModel->userCradsTypeSelection() == Consts::TILES_DECK;
}

bool TableFacts::running() {
    return Manager::M().tableModel->tableState() == Consts::STATE_RUNNING;
}

bool TableFacts::playing(int gameId) {
    return Manager::M().tableModel->gameId == gameId;
}

bool TableFacts::isGin() {
    return playing(Consts::GAME_ID_GIN) || playing(Consts::GAME_ID_OKLAHOMA);
}

bool TableFacts::isTwoHanded() {
    return playing(Consts::GAME_ID_BURRACO) || playing(Consts::GAME_ID_CANASTA);
}

bool TableFacts::userMayMove() {
    // The seat is null while the user has none or the table is closed. Its own flag is asked
    // because the model still names the seat after the user's move.
    const Ref<SeatView> seat = Manager::V().tableView->getSeatViewById(Manager::C().tableController->userSeatId());
    return seat && seat->hasTurn() && Manager::M().activePlayerModel->status() == Consts::PLAYER_STATUS_IN;
}

} // namespace kestrova
