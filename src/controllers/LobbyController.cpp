/*
 * Sends the lobby's requests over the lobby channel and runs the search for a seat through the
 * model. A choice is first written to the model and the request is then built from the model
 * alone, so a search can be repeated without giving the choice again. One weak pointer follows the
 * search window that is open, be it the progress message or the alert that replaces it after the
 * timeout.
 */
#include "controllers/LobbyController.h"

#include "controllers/ComController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/LobbyModel.h"
#include "models/TableModel.h"
#include "views/lobby/LobbyView.h"
#include "views/windows/MessageWindow.h"

namespace kestrova {
namespace {

constexpr Millis SEARCH_TIMEOUT = 5s;

ComController& channel() {
    return *Manager::C().lobbyComController;
}

} // namespace

void LobbyController::sendGetRooms() {
    channel().send("AQ");
}

void LobbyController::sendGetTables() {
    channel().send("A1", {Consts::TYPE_PRACTICE, "*", "M", "-1", "0"});
}

void LobbyController::addRooms() {
    if (const Ref<LobbyView> lobby = view.lock())
        lobby->addRooms();
}

void LobbyController::findSeat(const SeatChoice& choice) {
    _model->findSeatType = choice.type;
    _model->findSeatGameType = choice.gameType;
    _model->findSeatStake = choice.stake;
    _model->findSeatCategory = choice.category;
    // While the rooms are being swiped this sends nothing, yet the choice stays in the model and
    // is what a later `sendFindTable` would ask for.
    sendFindTable();
}

void LobbyController::sendFindTable() {
    if (swipeFlag)
        return;
    TableModel& table = *Manager::M().tableModel;
    table.tableType = _model->findSeatType;
    table.gameId = _model->findSeatGameId;

    _searchingWindow = Window::open<MessageWindow>(
        Consts::MESSAGE_WINDOW_TYPE_FIND_SEAT, "searchingForTable_txt", TextParams{},
        [this] { openFindSeatErrorMessage(); }, SEARCH_TIMEOUT);
    channel().send("AO", {_model->findSeatType, _model->findSeatGameType, _model->findSeatStake, _model->findSeatGameId,
                          _model->findSeatCategory});
}

void LobbyController::closeSearchingWindow() {
    if (const Ref<Window> window = _searchingWindow.lock())
        window->closeWindow();
}

/// The request stays open: a late reply closes this alert and is handled as any other.
void LobbyController::openFindSeatErrorMessage() {
    _searchingWindow = Window::open<MessageWindow>(Consts::MESSAGE_WINDOW_TYPE_ALERT, "unAbleToFindTable_txt");
}

void LobbyController::handleInsufficientFunds() {
    Manager::killTable();
    onBuyChipsButtonClicked();
}

} // namespace kestrova
