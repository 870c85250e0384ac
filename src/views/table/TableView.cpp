/*
 * Builds the table when the view comes on screen, takes it apart when the view leaves, and follows
 * the course of play in between. onAdded makes the clip, the seats, the middle and the banners and
 * then subscribes; closeTable undoes this and sets mc to null, which other methods read as a
 * closed table. The first setup message starts the current turn and creates the result board.
 * After that, turn changes pass through handleCurrentPlayerChange to the seats, and status
 * messages update the take-seat button and the waiting notice.
 */
#include "views/table/TableView.h"

#include "common/utils/TextMap.h"
#include "controllers/TableController.h"
#include "controllers/promotion/FunnelTableBannerView.h"
#include "controllers/promotion/TableBannerView.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/AssetsModel.h"
#include "models/MeldAreaModel.h"
#include "models/TableModel.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/input/PointerEvent.h"
#include "views/Screen.h"
#include "views/lobby/HeaderView.h"
#include "views/meldArea/MeldAreaBurracoView.h"
#include "views/meldArea/MeldAreaRummyView.h"
#include "views/midCards/MidCardsBurracoView.h"
#include "views/midCards/MidCardsCanastaView.h"
#include "views/midCards/MidCardsGinView.h"
#include "views/midCards/MidCardsRummyView.h"
#include "views/table/ResultTableView.h"
#include "views/table/RoundTimerView.h"
#include "views/table/SeatBottomView.h"
#include "views/table/TableFacts.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr double NOTICE_Y = 350;
constexpr Point BANNER_POSITION{-850, 150};
constexpr double BANNER_SCALE = 2;

/// In the order of `TableModel::seats`.
constexpr const char* SEAT_CLIPS[] = {"seat_bottom", "seat_left", "seat_top", "seat_right"};

// Burraco and Canasta share one kind of meld area; the remaining games get the rummy one.
Ref<MeldAreaView> makeMeldArea() {
    const Ref<MeldAreaModel>& melds = Manager::M().meldAraeModel;
    MeldAreaController& controller = *Manager::C().meldAreaController;
    if (TableFacts::isTwoHanded())
        return make<MeldAreaBurracoView>(melds, controller);
    return make<MeldAreaRummyView>(melds, controller);
}

Ref<MidCardsView> makeMidCards(int gameId) {
    const Ref<MidCardsModel>& piles = Manager::M().midCardsModel;
    MidCardsController& controller = *Manager::C().midCardsController;
    switch (gameId) {
    case Consts::GAME_ID_GIN:
    case Consts::GAME_ID_OKLAHOMA: return make<MidCardsGinView>(piles, controller);
    case Consts::GAME_ID_BURRACO: return make<MidCardsBurracoView>(piles, controller);
    case Consts::GAME_ID_CANASTA: return make<MidCardsCanastaView>(piles, controller);
    // A game id without a case of its own gets the rummy piles.
    default: return make<MidCardsRummyView>(piles, controller);
    }
}

} // namespace

// The two banners are made once with the view and outlast closeTable, so each opening adds the
// same ones again. The other parts are made anew.
TableView::TableView(Ref<TableModel> table, TableController& controller)
    : ViewBase(table), tableBanner(make<TableBannerView>()), funnelTableBanner(make<FunnelTableBannerView>()),
      _table(std::move(table)), _ctrl(controller) {}

void TableView::onCreated() {
    _ctrl.view = ref<TableView>();
}

void TableView::onAdded() {
    ViewBase::onAdded();
    Manager::V().headerView->setVisible(true);
    addTable();
}

void TableView::onRemoved() {
    Manager::V().headerView->setVisible(false);
    closeTable();
    ViewBase::onRemoved();
}

// The clip comes first because seats, middle and buttons are looked up in it. Subscribing comes
// last, so that handlers find all the parts in place.
void TableView::addTable() {
    mc = AssetsModel::TableView_mc.create();
    addChild(mc);
    addSeats();
    addMiddle();
    addBanners();
    setResultTableButtonVisibility(false);
    Screen::place(*mc);
    Screen::place(*Manager::V().animLayer);
    subscribe();
}

void TableView::addSeats() {
    _table->handsPositions.clear();
    for (std::size_t slot = 0; const Ref<SeatModel>& seat : _table->seats()) {
        // seats() must keep the order of SEAT_CLIPS and hold no more than its four entries: the
        // first seat gets seat_bottom, the second seat_left.
        const Ref<Clip> clip = mc->clip(SEAT_CLIPS[slot++]);
        SeatController& controller = *_ctrl.seatControllerMap.at(seat->dir);
        const Ref<SeatView> view = seat->dir == Consts::DIR_BOTTOM
                                       ? make<SeatBottomView>(seat, controller, seat->dir, clip)
                                       : make<SeatView>(seat, controller, seat->dir, clip);
        // The opponents' cards lie beneath everything else.
        mc->addChildAt(view, 0);
        seatsMap[seat->dir] = view;
        _table->handsPositions[seat->dir] = clip->position();
        // In two-handed games the side seats are still made and entered in the map, so looking
        // them up by direction works; they are only hidden. The clip is hidden as well because it
        // is a child of mc, not of the seat view.
        if (TableFacts::isTwoHanded() && (seat->dir == Consts::DIR_LEFT || seat->dir == Consts::DIR_RIGHT)) {
            view->setVisible(false);
            clip->setVisible(false);
        }
    }
}

void TableView::addMiddle() {
    meldAreaView = makeMeldArea();
    // The meldArea and midCards children of the clip mark where the views go.
    meldAreaView->setPosition(mc->child("meldArea")->position());
    midCardsView = makeMidCards(_table->gameId);
    midCardsView->setPosition(mc->child("midCards")->position());
    // A long meld that is opened reaches over the piles.
    mc->addChild(midCardsView);
    mc->addChild(meldAreaView);

    _waitForPlayers = AssetsModel::WaitForPlayers_mc.create();
    _waitForPlayers->setVisible(false);
    // Both notices are centred on x = 0: one 400 wide starts at -200. The explicit Ref<Container>
    // gives the list a single element type.
    for (const Ref<Container>& notice :
         {Ref<Container>{_waitForPlayers}, Ref<Container>{make<RoundTimerView>(_table)}}) {
        notice->setPosition({-notice->width() / 2, NOTICE_Y});
        mc->addChild(notice);
    }
}

void TableView::addBanners() {
    tableBanner->setScale(BANNER_SCALE);
    tableBanner->setPosition(BANNER_POSITION);
    mc->addChild(tableBanner);
    // Joins this view directly, unlike tableBanner, so the placing of mc does not move it.
    addChild(funnelTableBanner);
}

void TableView::subscribe() {
    listeners.add({this, &TableView::handleCurrentPlayerChange}, *_table, Consts::CURRENT_PLAYER_CHANGE);
    listeners.add({this, &TableView::handleSetupMessage}, Manager::dispatcher(), "B2");
    listeners.add({this, &TableView::handleTableStatus}, Manager::dispatcher(), "B6");
    // The notice holds finished text, so it has to be written again when the text map changes.
    listeners.add({this, &TableView::showWaitForPlayers}, Manager::dispatcher(), Consts::TEXT_MAP_UPDATE);
    // These buttons belong to mc, which is new at each opening, so their taps are subscribed each
    // time.
    const auto onTap = [this](std::string_view path, Listener handler) {
        listeners.add(std::move(handler), *mc->button(path), PointerEvent::CLICK);
    };
    onTap("sortSets_btn", {&_ctrl, &TableController::sortHandCardsByRank});
    onTap("sortRuns_btn", {&_ctrl, &TableController::sortHandCardsBySuit});
    onTap("resultTable_btn", {&_ctrl, &TableController::ShowResultTable});
}

void TableView::closeTable() {
    // Goes first, so that no event reaches a handler while the parts are being taken away.
    listeners.remove();
    // The board lies in the front layer, not under this view, so removeChildren would leave it on
    // screen.
    if (resultTableView)
        resultTableView->removeView();
    // Every part drops its own subscriptions as it leaves the screen.
    tableBanner->removeFromParent();
    removeChildren();
    seatsMap.clear();
    meldAreaView = nullptr;
    midCardsView = nullptr;
    _waitForPlayers = nullptr;
    mc = nullptr;
}

Ref<SeatView> TableView::getSeatViewById(int seatId) const {
    const Ref<SeatModel> seat = _ctrl.getSeatByID(seatId);
    // Null means either that no such seat exists or that the table is closed. The test of mc
    // matters because closeTable empties the map, and at() would throw.
    return seat && mc ? seatsMap.at(seat->dir) : nullptr;
}

Ref<SeatBottomView> TableView::bottomSeat() const {
    return mc ? seatsMap.at(Consts::DIR_BOTTOM)->ref<SeatBottomView>() : nullptr;
}

void TableView::setResultTableButtonVisibility(bool shown) {
    if (mc)
        mc->button("resultTable_btn")->setVisible(shown);
}

void TableView::showTakeSeatBtn() {
    if (mc)
        bottomSeat()->showTakeSeatBtn();
}

void TableView::clearRound() {
    for (const auto& [dir, seat] : seatsMap)
        seat->clearRound();
    enableButtons();
}

// Needs an open table: both views are null before addTable and after closeTable.
void TableView::enableButtons() {
    midCardsView->enableButtons();
    meldAreaView->enableButtons();
}

void TableView::handleSetupMessage() {
    // Handles only the first setup message of an opening; another would put a second result board
    // on the front layer.
    listeners.remove({.type = "B2"});
    showTakeSeatBtn();
    // The turn may already be under way when the setup arrives, so it is started here without
    // waiting for a change.
    handleCurrentPlayerChange();
    resultTableView = make<ResultTableView>(Manager::M().resultTableModel);
    // Beneath any window that is already open.
    Manager::V().frontLayer->addChildAt(resultTableView, 0);
    showWaitForPlayers();
}

void TableView::handleTableStatus() {
    // Comes before the notice, which stays hidden while the take-seat button shows and so reads
    // the result of this call.
    showTakeSeatBtn();
    showWaitForPlayers();
}

void TableView::handleCurrentPlayerChange() {
    // If the current id leads to no seat, the turns stay as they are.
    const Ref<SeatView> current = getSeatViewById(_table->currentPlayerSeatId());
    if (!current)
        return;
    // No echo ends the turn of a player who has left in the middle of it.
    for (const auto& [dir, seat] : seatsMap)
        if (seat != current)
            seat->endTurn();
    current->startTurn();
    // Must follow startTurn, which sets the flag read here. What was left in the temporary melds
    // is dropped as the user's own turn begins, not on an opponent's.
    if (TableFacts::userMayMove()) {
        Manager::M().meldAraeModel->tempAdds.clear();
        Manager::M().meldAraeModel->tempSwitches.clear();
    }
    enableButtons();
}

void TableView::showWaitForPlayers() {
    if (!_waitForPlayers)
        return;
    const std::string& state = _table->tableState();
    if (state == Consts::STATE_COUNTDOWN || state == Consts::STATE_RUNNING) {
        // Once a countdown or a round begins, the notice is gone until the table is opened again.
        // The exchange leaves null behind, and later calls return at the top.
        std::exchange(_waitForPlayers, nullptr)->removeFromParent();
    } else if (!_table->activePlayer || bottomSeat()->takeSeat->visible()) {
        _waitForPlayers->setVisible(false);
    } else if (const std::optional<std::string> text = waitingText()) {
        _waitForPlayers->label("waitForPlayers_lbl")->setText(*text);
        _waitForPlayers->setVisible(true);
    }
}

// Picks the text from the user's status and the table mode. It needs an active player, which
// showWaitForPlayers checks beforehand. An empty result leaves the notice as it was, shown or
// hidden.
std::optional<std::string> TableView::waitingText() const {
    const TextMap& texts = *Manager::M().textMap;
    const std::string& status = _table->activePlayer->status();
    if (_table->tableState() != Consts::STATE_WAITING)
        return std::nullopt;
    if (status == Consts::PLAYER_STATUS_OUT)
        return texts.getText("waitForOtherPlayersJoin_lbl");
    if (status != Consts::PLAYER_STATUS_NEXT)
        return std::nullopt;
    // A ring table gets a text without a number; the count below is for single tournaments.
    if (_table->tableMode == Consts::MODE_RING)
        return texts.getText("waitForOtherPlayers_lbl");

    // The user counts among the ready. With 4 places and 3 ready players the text says 1; with all
    // 4 ready there is no text.
    const auto ready = std::ranges::count_if(_table->seats(), [](const auto& seat) {
        return seat->player() && seat->player()->status() == Consts::PLAYER_STATUS_NEXT;
    });
    if (_table->tableMode == Consts::MODE_SINGLE && ready < _table->maxPlayers)
        return texts.getTokenizedText("waitForOtherPlayersSingle_lbl", {std::to_string(_table->maxPlayers - ready)});
    return std::nullopt;
}

} // namespace kestrova
