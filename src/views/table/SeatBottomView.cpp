/*
 * Extends the common seat with the user's own hand, the tile stand and the buttons. The
 * constructor ties each button to the seat controller; after that, turn starts, gui updates and
 * status changes decide again from the models which buttons show. An opponent or nobody may sit
 * here as well, so these decisions check that the seat holds the user. The take-seat button stands
 * apart: it is for an empty seat, and its method is called from outside.
 */
#include "views/table/SeatBottomView.h"

#include "controllers/MidCardsController.h"
#include "controllers/SeatController.h"
#include "controllers/SoundController.h"
#include "controllers/TableController.h"
#include "controllers/TableRules.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "gameEngine/CanastaGameLogic.h"
#include "models/TableModel.h"
#include "platform/display/Button.h"
#include "platform/input/PointerEvent.h"
#include "views/table/ActivePlayerHandView.h"
#include "views/table/TableFacts.h"

namespace kestrova {

SeatBottomView::SeatBottomView(Ref<SeatModel> seat, SeatController& controller, std::string_view dir, Ref<Clip> clip)
    : SeatView(std::move(seat), controller, dir, std::move(clip)),
      done(linkButton("done_btn", &SeatController::onDonePress)),
      undo(linkButton("undo_btn", &SeatController::onUndoBtnPressed)),
      takeSeat(linkButton("takeSeat_btn", &SeatController::onTakeSeatBtnPress)),
      joinNextRound(linkButton("joinNextRound_btn", &SeatController::onJoinNextRoundBtnPress)),
      imBack(linkButton("imBack_btn", &SeatController::onIamBackClick)),
      pass(linkButton("pass_btn", &SeatController::onPassClick)),
      undoPickup(linkButton("undo_pickup_btn", &SeatController::onUndoPickupClick)),
      big_kub_stand(mc->clip("kubStand")), _table(Manager::M().tableModel) {
    showBigKubStand();
    listeners.add({this, &SeatBottomView::showBigKubStand}, *_table, Consts::DECK_SETTINGS_UPDATE);
}

// Runs in the constructor's initializer list, so it may use what the base has already built (mc,
// listeners, _ctrl) but not _table, which is set after the buttons. The holder starts hidden until
// a show method decides otherwise.
Ref<Clip> SeatBottomView::linkButton(std::string_view holderName, void (SeatController::*onTap)()) {
    Ref<Clip> holder = mc->clip(holderName);
    holder->setVisible(false);
    listeners.add({&_ctrl, onTap}, *holder->button("btn"), PointerEvent::CLICK);
    return holder;
}

// The cast gives null for an empty seat and for an opponent's hand alike, so callers can test the
// result instead of asking who sits here.
Ref<ActivePlayerHandView> SeatBottomView::activePlayerHandView() const {
    return std::dynamic_pointer_cast<ActivePlayerHandView>(_handView);
}

bool SeatBottomView::holdsUser() const {
    return _seat->player() == Manager::M().activePlayerModel;
}

bool SeatBottomView::userHasStatus(std::string_view status) const {
    return holdsUser() && _seat->player()->status() == status;
}

// TableFacts answers for the user wherever they sit; holdsUser ties that answer to this seat.
bool SeatBottomView::userMayMove() const {
    return holdsUser() && TableFacts::userMayMove();
}

// The user's hand is shown after a deal whatever the card count says; an opponent's still needs at
// least one card.
bool SeatBottomView::wasDealt() const {
    return holdsUser() || SeatView::wasDealt();
}

// The user's hand goes one place above the stand: with the stand at index 4 it enters at 5, and
// what was there moves up.
void SeatBottomView::addHandView() {
    if (!holdsUser())
        return SeatView::addHandView();
    const auto hand = make<ActivePlayerHandView>(Manager::M().activePlayerModel->hand);
    _handView = hand;
    // Beneath the buttons, which must stay within reach whatever the hand holds.
    mc->addChildAt(hand, mc->getChildIndex(*big_kub_stand) + 1);
    hand->setCenterPoint();
}

void SeatBottomView::startTurn() {
    // Must come first: it sets the turn flag that userMayMove reads, and without it the buttons
    // below would stay hidden.
    SeatView::startTurn();
    showPassBtn();
    showDoneBtn();
    showUndoPickup();
    // Light, glow and sound are for the user's own turn, and only the user has this kind of hand.
    if (const Ref<ActivePlayerHandView> hand = activePlayerHandView()) {
        mc->child("turnLight")->setVisible(true);
        // With tiles the glow goes on the stand instead of the hand. The cast gives both branches
        // the same type.
        hand->showHandGlow(TableFacts::tilesInUse() ? *big_kub_stand : static_cast<DisplayObject&>(*hand));
        Manager::C().soundController->playFx("PlayerTurn");
    }
}

void SeatBottomView::endTurn() {
    SeatView::endTurn();
    mc->child("turnLight")->setVisible(false);
    // Only the buttons that belong to a turn go; joining, coming back and taking a seat do not
    // depend on it.
    for (const Ref<Clip>& moveButton : {done, undo, pass, undoPickup})
        moveButton->setVisible(false);
}

void SeatBottomView::updateGui() {
    SeatView::updateGui();
    showBigKubStand();
    refreshButtons();
}

void SeatBottomView::playerStatusChanged() {
    SeatView::playerStatusChanged();
    refreshButtons();
}

// Undo is withdrawn on each refresh and returns only through showUndoBtn, because no model is
// asked about it here.
void SeatBottomView::refreshButtons() {
    showJoinNextRoundBtn();
    showImBackBtn();
    showPassBtn();
    showDoneBtn();
    hideUndoBtn();
    showUndoPickup();
}

void SeatBottomView::showBigKubStand() {
    big_kub_stand->setVisible(holdsUser() && TableFacts::tilesInUse());
}

void SeatBottomView::showTakeSeatBtn() {
    // Seat id 0 stands for a user who is known to the table but has no seat.
    const bool lostSeat = _table->activePlayer && Manager::C().tableController->userSeatId() == 0;
    const bool ringHasRoom = _table->tableMode == Consts::MODE_RING && _table->numberOfPlayers < _table->maxPlayers;
    const bool tournamentWaits =
        _table->tableMode == Consts::MODE_SINGLE && _table->tableState() == Consts::STATE_WAITING;
    // The seat must be empty and no reassignment under way. A ring table also needs room, such as
    // 3 players of 4; a single tournament must still be waiting.
    takeSeat->setVisible(!_seat->player() && !_table->inReassign && lostSeat && (ringHasRoom || tournamentWaits));
}

void SeatBottomView::showJoinNextRoundBtn() {
    const bool mayJoin = userHasStatus(Consts::PLAYER_STATUS_OUT) && _table->tableState() != Consts::STATE_FINISH;
    joinNextRound->setVisible(mayJoin);
    // At a trainer table the user joins without a tap. The exchange comes last, so the flag is
    // used up only when the other conditions hold, and later refreshes do not join again.
    if (mayJoin && _table->tableType == Consts::TYPE_TRAINER && !std::exchange(_joinedTrainer, true))
        _ctrl.onJoinNextRoundBtnPress();
}

void SeatBottomView::showImBackBtn() {
    imBack->setVisible(userHasStatus(Consts::PLAYER_STATUS_AUTO));
    if (imBack->visible())
        swapButtonDepth(true);
}

void SeatBottomView::showPassBtn() {
    pass->setVisible(TableFacts::isGin() && userMayMove() &&
                     _table->activePlayer->passStatus() == Consts::PASS_PICKUP_ALLOWED);
}

void SeatBottomView::showDoneBtn() {
    // The user's seat stays the current one after its answer, until another turn starts.
    done->setVisible(_table->lastGinTurn && userMayMove() && !Manager::C().midCardsController->turnHeld());
}

void SeatBottomView::showUndoPickup() {
    const auto* canasta = TableRules::as<CanastaGameLogic>();
    // In Rummy 40 the pickup can be undone throughout the turn, in Canasta only until its
    // validation has been sent.
    const bool undoable = _table->gameId == Consts::GAME_ID_RUMMY40 || (canasta && !canasta->validatePickupSent);
    undoPickup->setVisible(undoable && userMayMove() && !_table->activePlayer->pickedUpCard().empty());
}

void SeatBottomView::showUndoBtn() {
    undo->setVisible(true);
}

void SeatBottomView::hideUndoBtn() {
    undo->setVisible(false);
}

void SeatBottomView::swapButtonDepth(bool buttonOnCards) {
    const Ref<ActivePlayerHandView> hand = activePlayerHandView();
    // True exactly when the order is wrong. With the button at 3, the hand at 5 and the button
    // wanted on top, 3 < 5 matches the request and the button moves; from index 6 it would stay.
    // Without the user's hand there is nothing to order.
    if (hand && (mc->getChildIndex(*imBack) < mc->getChildIndex(*hand)) == buttonOnCards)
        mc->addChildAt(imBack, mc->getChildIndex(*hand));
}

} // namespace kestrova
