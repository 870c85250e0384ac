/*
 * Keeps a view for each meld of the model in a holder and writes the table's terms around it: the
 * pool prize, the goal, and the game's name with its price. Events of the model add, remove and
 * clear the meld views, while those of the bus and the table model switch the taps and rewrite the
 * texts. Subclasses choose the kind of meld view and the layout through makeMeldView() and
 * reArrangeMeldArea(). The last pool is remembered, so that the prize can stand when players
 * leave.
 */
#include "views/meldArea/MeldAreaView.h"

#include "common/utils/Str.h"
#include "common/utils/TextMap.h"
#include "controllers/MeldAreaController.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/AssetsModel.h"
#include "models/TableModel.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/input/PointerEvent.h"
#include "views/meldArea/MeldView.h"
#include "views/table/TableFacts.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr double FREEROLL_PRIZE = 3000;

// Players who wait for the next game count only during the countdown.
int countPlaying(const TableModel& table) {
    const bool countingDown = table.tableState() == Consts::STATE_COUNTDOWN;
    return static_cast<int>(std::ranges::count_if(table.seats(), [&](const auto& seat) {
        const std::string status = seat->player() ? seat->player()->status() : "";
        return status == Consts::PLAYER_STATUS_IN || status == Consts::PLAYER_STATUS_AUTO ||
               (countingDown && status == Consts::PLAYER_STATUS_NEXT);
    }));
}

// Points below zero count as well, as any score but 0 shows that a round has been scored.
bool anybodyHasPoints(const TableModel& table) {
    return std::ranges::any_of(table.seats(),
                               [](const auto& seat) { return seat->player() && seat->player()->points() != 0; });
}

// The order of the cases matters: a stake of 0 means the fixed prize in each mode, and 0 is
// returned when no game is running or about to start.
double poolPrize(const TableModel& table) {
    if (table.tableState() != Consts::STATE_RUNNING && table.tableState() != Consts::STATE_COUNTDOWN)
        return 0;
    if (table.stake == 0)
        return FREEROLL_PRIZE;
    // Here the number of places counts and not who is playing: a stake of 100 at a table for 4
    // gives 400.
    if (table.tableMode == Consts::MODE_SINGLE)
        return table.stake * table.maxPlayers;
    if (table.potConterbution > 0)
        return table.stake + table.fee + table.potConterbution * (countPlaying(table) - 1);
    return table.stake * countPlaying(table);
}

} // namespace

// btn is looked up in mc, so mc has to stay declared before it: members are initialised in the
// order of their declaration.
MeldAreaView::MeldAreaView(Ref<MeldAreaModel> meldArea, MeldAreaController& controller)
    : ViewBase(std::move(meldArea)), mc(AssetsModel::MeldArea_mc.create()), btn(mc->button("btn")),
      meldPlaceHolder(make<Container>()), _ctrl(controller) {
    addChild(mc);
    addChild(meldPlaceHolder);
    btn->setEnabled(false);
    listeners.add({&_ctrl, &MeldAreaController::onMeldAreaPress}, *btn, PointerEvent::CLICK);
    listeners.add({this, &MeldAreaView::addMeld}, *model, Consts::ADD_MELD);
    listeners.add({this, &MeldAreaView::clearMelds}, *model, Consts::CLEAR_MELDS);
    listeners.add({this, &MeldAreaView::removeMeld}, *model, Consts::REMOVE_MELD);

    EventDispatcher& bus = Manager::dispatcher();
    listeners.add({this, &MeldAreaView::showMeldArea}, bus, "B2");
    listeners.add({this, &MeldAreaView::enableButtons}, bus, "B6");
    const Listener write{this, &MeldAreaView::writeViewText};
    listeners.add(write, bus, "B7");
    listeners.add(write, bus, Consts::TEXT_MAP_UPDATE);
    listeners.add(write, *Manager::M().tableModel, Consts::TABLE_STATE_UPDATE);
}

// The layout is called from here because reArrangeMeldArea() is pure virtual and must not be
// called in the constructor.
void MeldAreaView::onCreated() {
    _ctrl.view = ref<MeldAreaView>();
    // The holder stands in its place before the first meld arrives.
    reArrangeMeldArea();
}

void MeldAreaView::onRemoved() {
    listeners.remove();
    ViewBase::onRemoved();
}

void MeldAreaView::enableButtons() {
    const TableModel& table = *Manager::M().tableModel;
    // userMayMove() is asked first, so activePlayer is read only when it holds. The user must have
    // drawn, except in the last turn of Gin.
    const bool live = TableFacts::userMayMove() && (table.activePlayer->drawOrPickupInitiated() || table.lastGinTurn);
    btn->setEnabled(live);
    // The melds listen for clicks of their own, so disabling the button alone would not stop them.
    mouseChildren = live;
    writeViewText();
}

void MeldAreaView::addMeld(const ChangeEvent& event) {
    meldPlaceHolder->addChild(makeMeldView(event.newAs<Ref<MeldModel>>()));
    reArrangeMeldArea();
}

void MeldAreaView::removeMeld(const ChangeEvent& event) {
    // The meld is found by the name made from its id, as the event brings a model and not a view.
    if (const Ref<DisplayObject> view = meldPlaceHolder->find(MeldView::nameOf(*event.newAs<Ref<MeldModel>>())))
        view->removeFromParent();
    reArrangeMeldArea();
}

void MeldAreaView::clearMelds() {
    // An empty holder needs no layout; the next addMeld() makes one.
    meldPlaceHolder->removeChildren();
}

void MeldAreaView::writeViewText() {
    // Until the texts are there nothing is written; their update event calls this again.
    if (!Manager::M().textMapLoaded)
        return;
    const TableModel& table = *Manager::M().tableModel;
    writePoolPrize();
    writeGoal();
    mc->label("gameName_lbl")
        ->setText(Manager::C().tableController->getGameNameByID(table.gameId) + "  -  $" +
                  Str::of(table.stake + table.fee));
}

void MeldAreaView::writePoolPrize() {
    const TableModel& table = *Manager::M().tableModel;
    // Once a game has been scored its pool stands, whoever leaves; also across the pause between two rounds.
    const bool stands = table.stake != 0 && table.tableMode != Consts::MODE_SINGLE && anybodyHasPoints(table);
    const double prize = poolPrize(table);
    // Four players at a stake of 100 make a pool of 400. If one leaves after the first score,
    // poolPrize() gives 300 but _pool keeps 400. A view that joins a scored game has no pool yet
    // and takes the current one.
    if (prize != 0 && (!stands || !_pool))
        _pool = prize;
    mc->label("poolPrize_lbl")->setText(Manager::M().textMap->getText("poolPrize_lbl"));
    // A prize other than 0 has filled _pool by now, so it can be read.
    mc->label("poolPrize_txt")->setText("$" + Str::of(prize == 0 ? 0 : *_pool));
}

void MeldAreaView::writeGoal() {
    const TableModel& table = *Manager::M().tableModel;
    const auto write = [this](std::string_view caption, std::string_view value, const TextParams& figures) {
        const TextMap& texts = *Manager::M().textMap;
        mc->label("elimination_lbl")->setText(texts.getText(caption));
        mc->label("elimination_txt")->setText(texts.getTokenizedText(value, figures));
    };
    // Other modes leave the goal's labels as they are.
    if (table.tableMode == Consts::MODE_RING)
        write("round_lbl", "roundsOf_lbl", {Str::of(table.currentNumberRound), Str::of(table.totalNumberOfRounds)});
    else if (table.tableMode == Consts::MODE_SINGLE)
        write(TableFacts::isTwoHanded() ? "raceTo_lbl" : "eliminateAt_lbl", "eliminationThreshold_lbl",
              {Str::of(table.eliminationThreshold)});
}

} // namespace kestrova
