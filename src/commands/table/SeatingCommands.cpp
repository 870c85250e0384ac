/*
 * Keeps the seats in step with the server and answers its verdicts on sitting down, buying in and
 * joining a round. `TableStatusCommand` compares the roster with each seat and adds, updates or
 * removes players. The other handlers store a new balance where the message brings one, and turn a
 * refusal into a window. Some of those windows lead on to the cashier or away from the table.
 */
#include "commands/table/SeatingCommands.h"

#include "common/utils/TextMap.h"
#include "controllers/LobbyController.h"
#include "controllers/SeatController.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"
#include "models/TableModel.h"
#include "views/windows/MessageDialogWindow.h"
#include "views/windows/MessageWindow.h"

namespace kestrova {

using namespace Consts;

namespace {

constexpr int VERDICT = 1;
// The unnumbered verdicts follow on from 1, so 2 is too few chips, 3 too low and 4 too high.
enum class Verdict { accepted = 1, notEnoughChips, tooLow, tooHigh, subscriptionViolation = 200 };

/// Where a seat verdict keeps the reason for a refusal.
struct EligibilityAt {
    int code;
    int subCode;
    int textParams;
};

void showError(std::string key, const TextParams& params = {}, const Callback& onButton = {}) {
    Window::open<MessageWindow>(MESSAGE_WINDOW_TYPE_ERROR, std::move(key), params, onButton);
}

void showRefusalIfAny(const Message& message, const EligibilityAt& at) {
    const std::string code = message.text(at.code);
    // An empty code and "0" both mean that nothing stands against the user.
    if (code.empty() || code == "0")
        return;
    TextParams params;
    // Each row becomes one text parameter, its fields joined by commas. If there are no rows, the
    // plain text of the parameter is used instead.
    for (const Row& row : message.rows(at.textParams))
        params.push_back(Str::separated(row.texts(), ","));
    if (params.empty())
        params.push_back(message.text(at.textParams));

    // Code 3 with subcode 2 gives "filterBlockMsg_3_2_txt". A key without a text falls back to the
    // general message, which gets the same parameters.
    const std::string key = "filterBlockMsg_" + code + "_" + message.text(at.subCode) + "_txt";
    showError(Manager::M().textMap->getText(key).empty() ? "defaultFilterBlockMsg_txt" : key, params);
}

void goToCashier() {
    Manager::C().lobbyController->handleInsufficientFunds();
}

void leaveTable() {
    Manager::killTable();
}

} // namespace

void TableStatusCommand::apply(const Message& message, BusyMark& /*busy*/) {
    enum class Param { state = 1, roster };
    tableModel().setTableState(message.text(Param::state));
    // The new state is already set, but the roster is not yet applied, so the user's status is
    // still the one known before this message.
    if (tableModel().tableState() == STATE_COUNTDOWN && tableModel().activePlayer &&
        user().status() == PLAYER_STATUS_NEXT)
        table().send("BU");

    const std::vector<Row> roster = message.rows(Param::roster);
    for (int seatId = 1; seatId <= TableModel::SEAT_COUNT; ++seatId)
        updateSeat(seatId, roster);
}

void TableStatusCommand::updateSeat(int seatId, const std::vector<Row>& roster) {
    // Looked up once, before the loop: a player added below does not count as seated for the rest
    // of this call.
    const Ref<PlayerModel> seated = table().playerAt(seatId);
    bool stays = false;
    for (const Row& row : roster) {
        const PlayerRecord record = PlayerRecord::read(row);
        // A seated player is matched by id alone, whatever seat the row names. A free seat goes by
        // the seat number: with seat 3 empty, a row for seat 3 adds its player there.
        if (seated && record.extUserId == seated->extUserId) {
            TableController::updatePlayer(*seated, record);
            stays = true;
        } else if (!seated && record.seat == seatId) {
            table().addPlayer(record);
        }
    }
    // Only a seat whose player is missing from the whole roster goes on to be emptied.
    if (!seated || stays)
        return;
    // No echo will come for what the user has staged.
    if (seatId == table().userSeatId() && seatId == tableModel().currentPlayerSeatId())
        table().seatControllerMap.at(DIR_BOTTOM)->undoTurn();
    // Comes last, because the undo above needs the user still seated.
    table().removePlayer(seatId);
}

void TakeSeatCommand::apply(const Message& message, BusyMark& /*busy*/) {
    constexpr int BALANCE = 1;
    user().setBalance(message.real(BALANCE));
    showRefusalIfAny(message, {.code = 2, .subCode = 3, .textParams = 4});
}

void TakeSeatNewCommand::apply(const Message& message, BusyMark& /*busy*/) {
    // The code is the first parameter here, and no balance comes with it.
    showRefusalIfAny(message, {.code = 0, .subCode = 2, .textParams = 3});
}

void BuyInCommand::apply(const Message& message, BusyMark& /*busy*/) {
    // Any number can be turned into a `Verdict`; acceptance and numbers without a case fall to the
    // default and show nothing.
    switch (Verdict{message.integer(VERDICT)}) {
    case Verdict::notEnoughChips:
        Window::open<MessageWindow>(MESSAGE_WINDOW_TYPE_OPEN_CASHIER, "insufficientFunds_txt", TextParams{},
                                    goToCashier);
        return;
    case Verdict::tooLow: return showError("lowBuyin_txt");
    case Verdict::tooHigh: return showError("highBuyin_txt");
    default: return;
    }
}

void JoinNextRoundCommand::apply(const Message& message, BusyMark& /*busy*/) {
    constexpr int BALANCE = 2;
    switch (Verdict{message.integer(VERDICT)}) {
    case Verdict::accepted:
        // The balance is stored whatever the table's state, but "BU" goes out only during the
        // countdown.
        user().setBalance(message.real(BALANCE));
        if (tableModel().tableState() == STATE_COUNTDOWN)
            table().send("BU");
        return;
    case Verdict::notEnoughChips:
        // This window offers a second way out: the cashier or leaving the table.
        Window::open<MessageDialogWindow>(MESSAGE_WINDOW_TYPE_OPEN_CASHIER, "insufficientFunds_txt", TextParams{},
                                          goToCashier, leaveTable);
        return;
    case Verdict::subscriptionViolation: return showError("subscriptionViolation_txt", {}, leaveTable);
    default: return;
    }
}

} // namespace kestrova
