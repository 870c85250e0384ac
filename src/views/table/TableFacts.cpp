#include "views/table/TableFacts.h"

#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "core/ManagerController.h"
#include "controllers/TableController.h"
#include "models/TableModel.h"


namespace kestrova {

bool TableFacts::tilesInUse() {
    return Manager::M().tableModel->userCradsTypeSelection() == Consts::TILES_DECK;
}

bool TableFacts::running() {
    return Manager::M().tableModel->tableState() == Consts::STATE_RUNNING;
}

bool TableFacts::isTwoHanded() {
    const int gameId = Manager::M().tableModel->gameId;
    return gameId == Consts::GAME_ID_BURRACO || gameId == Consts::GAME_ID_CANASTA;
}

bool TableFacts::userMayMove() {
    const TableModel& table = *Manager::M().tableModel;
    const int seatId = Manager::C().tableController->userSeatId();
    return seatId != 0 && seatId == table.currentPlayerSeatId() &&
           table.activePlayer->status() == Consts::PLAYER_STATUS_IN;
}

} // namespace kestrova
