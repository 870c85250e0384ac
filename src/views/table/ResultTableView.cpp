/*
 * Shows the results of a round on a board for five seconds and then hides it. The view starts
 * hidden and waits for the BB message; onRoundFinished then empties and refills the rows from the
 * results model, shows the board and starts the timer. Pictures are loaded through
 * `_pictureLoads`, which is cancelled before the rows are reused and again on removal, so that a
 * late picture does not land in another player's row.
 */
#include "views/table/ResultTableView.h"

#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/AssetsModel.h"
#include "models/LobbyModel.h"
#include "models/ResultTableModel.h"
#include "models/TableModel.h"
#include "platform/display/TextField.h"
#include "platform/input/PointerEvent.h"
#include "platform/time/Clock.h"
#include "views/Labels.h"
#include "views/components/CardView.h"
#include "views/components/PlayerPicture.h"
#include "views/table/TableView.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr double TOP = 250;
constexpr Millis SHOW_TIME = 5s;
constexpr int CARDS_PER_LINE = 13;
constexpr int LINES_IN_A_ROW = 2;

Ref<Clip> rowOf(const Clip& board, int index) {
    return board.clip("player_" + std::to_string(index));
}

void emptyRow(Clip& row) {
    PlayerPicture::clear(*row.clip("playerImage"));
    row.clip("cell_1")->removeChildren();
    for (const char* cell : {"cell_0", "cell_2", "cell_3"})
        row.label(cell)->setText("");
}

void showCards(Container& cell, std::string_view codes, const Rect& room) {
    Cards cards = makeCards(codes);
    // The sort is stable, so cards of equal rank keep the order of their codes.
    std::ranges::stable_sort(cards, {}, [](const auto& card) { return card->rankOrder(true); });
    for (int index = 0; const Ref<CardModel>& card : cards) {
        // At 13 cards to a line, index 14 is the second card of the second line: 14 / 13 = 1 and
        // 14 % 13 = 1.
        const int line = index / CARDS_PER_LINE;
        const int place = index++ % CARDS_PER_LINE;
        cell.add<CardView>(card, Consts::RESULT_CARD_TYPE)
            ->setPosition({place * Consts::CARD_WIDTH_RESULT, line * Consts::CARD_HEIGHT_RESULT});
    }
    // Two lines fill a row; a third would lie on the rows beside it.
    const int lines = (static_cast<int>(cards.size()) + CARDS_PER_LINE - 1) / CARDS_PER_LINE;
    // 30 cards give (30 + 12) / 13 = 3 lines and a scale of 2/3; 26 or fewer give 1, which also
    // undoes the shrinking of an earlier round.
    cell.setScale(std::min(1.0, static_cast<double>(LINES_IN_A_ROW) / std::max(lines, 1)));
    if (!cards.empty())
        cell.setPosition({room.x, room.center().y - cell.height() / 2});
}

} // namespace

ResultTableView::ResultTableView(Ref<ResultTableModel> results)
    : ViewBase(results), _results(std::move(results)), _mc(AssetsModel::ResultTable_mc.create()) {
    addChild(_mc);
    _mc->setPosition({-_mc->width() / 2, TOP});
    writeViewText();
    buttonMode = true;
    hide();
    // A tap on the cross bubbles up to the view like any other.
    listeners.add({this, &ResultTableView::onResultTableClicked}, *this, PointerEvent::CLICK);
    listeners.add({this, &ResultTableView::onRoundFinished}, Manager::dispatcher(), "BB");
}

void ResultTableView::removeView() {
    removeFromParent();
    // This may release the last reference to the view, so nothing here may touch a member after
    // it.
    Manager::V().tableView->resultTableView = nullptr;
}

void ResultTableView::onRemoved() {
    listeners.remove();
    // The timer's callback holds a bare `this`, so it must not fire once the view is gone.
    _hideTimer.cancel();
    _pictureLoads.cancel();
    ViewBase::onRemoved();
}

void ResultTableView::writeViewText() {
    // The rows of a multi-table tournament fill the same four columns as those of a ring table.
    const auto& headers = Manager::M().tableModel->tableMode == Consts::MODE_SINGLE
                              ? Consts::RESULT_TABLE_SINGLE_HEADERS
                              : Consts::RESULT_TABLE_RING_HEADERS;
    Labels::bind(*_mc, {{"title_lbl", "resultTable_title_lbl"},
                        {"titleShadow_lbl", "resultTable_title_lbl"},
                        {"player_0.congrats_lbl", "congratulations_lbl"},
                        {"header_2", headers[2]},
                        {"header_3", headers[3]}});
}

void ResultTableView::onRoundFinished() {
    _pictureLoads.cancel();
    const int players = std::min(static_cast<int>(_results->playerInfo.size()), TableModel::SEAT_COUNT);
    // The loop runs over all seats, not just the players, so that rows left from a larger round
    // are emptied.
    for (int index = 0; index < TableModel::SEAT_COUNT; ++index) {
        emptyRow(*rowOf(*_mc, index));
        if (index < players)
            fillRow(*rowOf(*_mc, index), _results->playerInfo[index]);
    }
    _mc->gotoAndStop(players);
    setVisible(true);
    _hideTimer = after(SHOW_TIME, [this] { hide(); });
}

void ResultTableView::fillRow(Clip& row, const ResultRow& result) {
    Container& picture = *row.clip("playerImage");
    if (result.name.find("Guest_") != std::string::npos)
        PlayerPicture::showDefault(picture);
    else
        _pictureLoads.add(PlayerPicture::load(picture, Manager::M().lobbyModel->skinId, result.extUserId));
    row.label("cell_0")->setText(result.name);
    // The cards are positioned in the row's coordinates, so the room for them is measured in those
    // too.
    showCards(*row.clip("cell_1"), result.cardsLeft, row.child("cardsArea")->getBounds(row));
    row.label("cell_2")->setText(result.points);
    row.label("cell_3")->setText(result.total);
}

void ResultTableView::hide() {
    // Without this, a board hidden early would leave its timer running, and that could hide the
    // next board too soon.
    _hideTimer.cancel();
    setVisible(false);
}

} // namespace kestrova
