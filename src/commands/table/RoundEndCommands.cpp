/*
 * Handles the three ways in which play ends: a finished round, a finished tournament and a
 * canceled round. The first two look for the user's row among the players and, when there is an
 * outcome to show, pass it to the table controller; a finished round also fills the result table.
 * The row and parameter positions differ between the two messages, so `readOutcome` is told where
 * to look. A user without a row gets no outcome, but the shared results are stored all the same.
 */
#include "commands/table/RoundEndCommands.h"

#include "commands/table/ServerInput.h"
#include "controllers/SoundController.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/ResultTableModel.h"
#include "models/TableModel.h"
#include "views/table/TableView.h"
#include "views/windows/MessageWindow.h"

#include <algorithm>

namespace kestrova {

using namespace Consts;

namespace {

/// The parameter with a row for each player, the winner's first.
constexpr int PLAYER_ROWS = 1;

/// Where a message keeps the user's outcome: two fields of a player's row, and the first of four parameters.
struct OutcomeAt {
    int userIdField;
    int chipsField;
    int rankParameter;
};
// Rank, level, xp and level xp lie side by side from `rankParameter` on: parameters 9 to 12 for a
// round, 3 to 6 for a tournament.
constexpr OutcomeAt ROUND_OUTCOME{.userIdField = 6, .chipsField = 5, .rankParameter = 9};
constexpr OutcomeAt TOURNAMENT_OUTCOME{.userIdField = 5, .chipsField = 4, .rankParameter = 3};

/// None for a user who did not play.
std::optional<GameOutcome> readOutcome(const Message& message, const OutcomeAt& at) {
    const std::vector<Row> rows = message.rows(PLAYER_ROWS);
    const auto userId = [&at](const Row& row) { return row.text(at.userIdField); };
    // Rows are matched by the external user id, not by seat or name.
    const auto own = std::ranges::find(rows, Manager::M().activePlayerModel->extUserId, userId);
    if (own == rows.end())
        return {};
    // The winner's row comes first, so the user has won exactly when the row found is the first
    // one.
    return GameOutcome{.rank = message.integer(at.rankParameter),
                       .level = message.integer(at.rankParameter + 1),
                       .xp = message.integer(at.rankParameter + 2),
                       .levelXp = message.integer(at.rankParameter + 3),
                       .won = own == rows.begin(),
                       .chipsWon = own->integer(at.chipsField)};
}

std::vector<ResultRow> readResults(const std::vector<Row>& rows) {
    // Field 1 is passed over: the numbering goes from 0 to 2, which puts points at 3 and the total
    // at 4. The user id is read from field 6, the same place that `readOutcome` uses for a round.
    enum class At { name, cardsLeft = 2, points, total };
    std::vector<ResultRow> results;
    results.reserve(rows.size());
    for (const Row& row : rows)
        results.push_back({.name = row.text(At::name),
                           .cardsLeft = ServerInput::knownCards(row.text(At::cardsLeft)),
                           .points = row.text(At::points),
                           .total = row.text(At::total),
                           .extUserId = row.text(ROUND_OUTCOME.userIdField)});
    return results;
}

std::vector<std::vector<std::string>> textsOf(const std::vector<Row>& rows) {
    std::vector<std::vector<std::string>> texts(rows.size());
    std::ranges::transform(rows, texts.begin(), &Row::texts);
    return texts;
}

} // namespace

void RoundFinishedCommand::apply(const Message& message, BusyMark& /*busy*/) {
    enum class Param { roundNumber = 2, melds, roundOfGame, elimination, burracoRows = 7 };
    Manager::V().tableView->setResultTableButtonVisibility(true);
    ResultTableModel& results = *Manager::M().resultTableModel;
    results.playerInfo = readResults(message.rows(PLAYER_ROWS));
    results.melds = textsOf(message.rows(Param::melds));
    results.BurracoInfo = textsOf(message.rows(Param::burracoRows));
    tableModel().setRoundNumber(message.integer(Param::roundNumber));
    // Must be set before the outcome is considered below, since that test reads the new count and
    // not the one of the round just played.
    tableModel().currentNumberRound = message.integer(Param::roundOfGame);

    // Only a single game with an elimination value of 2 or more brings up this notice; 0 and 1
    // stay silent.
    if (tableModel().tableMode == MODE_SINGLE && message.integer(Param::elimination) > 1)
        Window::open<MessageWindow>(MESSAGE_WINDOW_TYPE_ALERT, "elimination_txt");
    // The count starts again when a game is over.
    if (const auto outcome = readOutcome(message, ROUND_OUTCOME); outcome && tableModel().currentNumberRound == 1)
        table().endGame(*outcome);
    table().clearTable(true);
}

void EndTournamentCommand::apply(const Message& message, BusyMark& /*busy*/) {
    auto& payouts = Manager::M().resultTableModel->tournamentPayoutMap;
    // Payouts are stored by user id for all rows, whether or not the user took part. An id that
    // comes twice keeps the amount of its later row.
    for (const Row& row : message.rows(PLAYER_ROWS))
        payouts[row.text(TOURNAMENT_OUTCOME.userIdField)] = row.real(TOURNAMENT_OUTCOME.chipsField);

    // Somebody who only watched has no row, and so sees no end of game and hears no sound.
    if (const auto outcome = readOutcome(message, TOURNAMENT_OUTCOME)) {
        table().endGame(*outcome);
        Manager::C().soundController->playSound(outcome->won ? "Winner" : "Loser");
    }
}

void RoundCanceledCommand::apply(const Message& message, BusyMark& /*busy*/) {
    constexpr int BALANCE = 1;
    user().setBalance(message.real(BALANCE));
    table().clearTable();
    // The table is cleared at once but is closed only from the window's callback, so the user can
    // read the message first.
    Window::open<MessageWindow>(MESSAGE_WINDOW_TYPE_ERROR, "roundCanceled_txt", TextParams{},
                                [] { Manager::killTable(); });
}

} // namespace kestrova
