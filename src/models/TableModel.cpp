/*
 * Builds the four seats once and announces changes of the table's state, turn, round and deck
 * style.
 */
#include "models/TableModel.h"

namespace kestrova {

// The seat ids start out equal to the slots, 1 to 4, but can differ from them after a rotation.
TableModel::TableModel()
    : seatModelArray{nullptr, make<SeatModel>(Consts::DIR_BOTTOM, 1), make<SeatModel>(Consts::DIR_LEFT, 2),
                     make<SeatModel>(Consts::DIR_TOP, 3), make<SeatModel>(Consts::DIR_RIGHT, 4)} {}

void TableModel::setTableState(std::string state) {
    changeUnlessEqual(_tableState, std::move(state), Consts::TABLE_STATE_UPDATE);
}

void TableModel::setCurrentPlayerSeatId(int seatId) {
    _currentPlayerSeatId = seatId;
    // Seat 0 is stored silently, so a listener is not told that nobody has the turn.
    if (seatId > 0)
        updateUnlessBlocked(Consts::CURRENT_PLAYER_CHANGE, seatId);
}

void TableModel::setRoundNumber(int number) {
    _roundNumber = number;
    updateUnlessBlocked(Consts::ROUND_NUMBER_UPDATE, number);
}

void TableModel::setUserCradsTypeSelection(int style) {
    // The field holds the new style before the event goes out, so the old one is kept here to be
    // sent along.
    const int previous = std::exchange(_userCradsTypeSelection, style);
    if (style != previous)
        update(Consts::DECK_SETTINGS_UPDATE, style, previous);
}

} // namespace kestrova
