/*
 * Decides which table the client connects to after a search for a seat, or after word that the
 * user still sits at one. Both commands lead to `openTable`, which checks the game, closes a
 * different table that is being shown, stores the identity in `TableModel` and connects. The way
 * back may first wait for the graphics and the user's answer, and `_table` keeps the identity
 * meanwhile.
 */
#include "commands/table/EnterTableCommands.h"

#include "commands/table/ServerInput.h"
#include "common/utils/Str.h"

#include "controllers/BusyMark.h"
#include "controllers/LobbyController.h"
#include "controllers/StartupController.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/TableModel.h"
#include "views/windows/MessageDialogWindow.h"
#include "views/windows/MessageWindow.h"

#include <algorithm>

namespace kestrova {

using namespace Consts;

namespace {

/// Where a kind of table record keeps what the client needs of it.
struct RecordLayout {
    int parameter;
    int tableId;
    int category;
    int serverId = 8;
    int gameId = 9;
};
// Tried in this order, so a record in parameter 0 wins over one in parameter 1. Both share the
// default places of the server and the game.
constexpr RecordLayout RECORD_LAYOUTS[] = {{.parameter = 0, .tableId = 1, .category = 11},
                                           {.parameter = 1, .tableId = 12, .category = 13}};

std::optional<TableIdentity> firstTableOf(const Message& message) {
    for (const RecordLayout& at : RECORD_LAYOUTS)
        if (const std::vector<Row> records = message.rows(at.parameter); !records.empty()) {
            const Row& record = records.front();
            return TableIdentity{record.text(at.tableId), record.text(at.serverId), record.integer(at.gameId),
                                 record.text(at.category)};
        }
    return {};
}

TableIdentity storedTable() {
    const TableModel& model = *Manager::M().tableModel;
    return {model.tableId, model.serverId, model.gameId, model.category};
}

void store(const TableIdentity& table) {
    TableModel& model = *Manager::M().tableModel;
    model.tableId = table.tableId;
    model.serverId = table.serverId;
    model.gameId = table.gameId;
    model.category = table.category;
}

void openTable(const TableIdentity& table) {
    // Without its rules no move at that table could be checked.
    if (std::ranges::find(VALID_GAME_IDS, table.gameId) == VALID_GAME_IDS.end())
        return ServerInput::traceSkipped("table", "a game without rules: " + Str::of(table.gameId));
    // A late or repeated answer can name a table while one is being played.
    if (Manager::C().tableController->tableShown()) {
        // The same table is left running. A different one is closed before `store` overwrites the
        // identity, which describes the shown table until then.
        if (table.tableId == storedTable().tableId)
            return;
        Manager::killTable();
    }
    // `connectTable` is given no table, so the model must name it first.
    store(table);
    Manager::C().tableController->connectTable();
    // On a first run the tutorial would hide a game that is waiting for the user.
    Manager::V().closeTutorial();
    Manager::V().switchMidLayerView("table");
}

} // namespace

void FindSeatCommand::execute(const Message& message) {
    enum class Param { result, serverId, tableId };
    Manager::C().lobbyController->closeSearchingWindow();
    if (message.text(Param::result) == "0") {
        // The answer names only the server and the table. The game and the category stay as the
        // model has them.
        TableIdentity found = storedTable();
        found.serverId = message.text(Param::serverId);
        found.tableId = message.text(Param::tableId);
        openTable(found);
    } else if (Manager::M().tableModel->tableType != TYPE_TRAINER) {
        Window::open<MessageWindow>(MESSAGE_WINDOW_TYPE_ALERT, "unAbleToFindTable_txt");
    }
}

void BackToTableCommand::execute(const Message& message) {
    constexpr int HAS_TABLE = 3;
    // The flag is used up even if the answer names no table, so a later message that the user did
    // not ask for leads to the question again.
    const bool userAsked = std::exchange(Manager::C().lobbyController->userInitiatedBackToTableMessage, false);
    const std::optional<TableIdentity> named = firstTableOf(message);
    if (!named && message.text(HAS_TABLE) == "0") {
        if (Manager::C().startupController->graphicLoaded)
            Window::open<MessageWindow>(MESSAGE_WINDOW_TYPE_ALERT, "emptyBackToTable_txt");
        return;
    }

    const BusyMark busy{*Manager::C().lobbyComController};
    // A message without a record that does not say "0" either falls back on the table in the
    // model.
    _table = named.value_or(storedTable());
    // The moves at a table that is being played must go on naming that table.
    if (!Manager::C().tableController->tableShown())
        store(_table);
    else if (_table.tableId == storedTable().tableId)
        return;

    if (userAsked)
        openTable(_table);
    else if (Manager::C().startupController->graphicLoaded)
        askUser();
    else
        _waitForSkin =
            Manager::dispatcher().addEventListener(GRAPHICS_LOADED_EVENT, {this, &BackToTableCommand::askUser});
}

void BackToTableCommand::askUser() {
    // Ends the wait, so that a repeated event cannot open a second dialog. The dialog's callback
    // reads `_table` when the user answers, so a message that has arrived by then changes which
    // table is opened.
    _waitForSkin.cancel();
    Window::open<MessageDialogWindow>(MESSAGE_WINDOW_TYPE_ALERT, "backToTable_txt", TextParams{},
                                      [this] { openTable(_table); });
}

} // namespace kestrova
