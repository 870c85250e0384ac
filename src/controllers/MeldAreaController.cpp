/*
 * Takes the selected cards, lets the rules of the current game judge them, and moves accepted ones
 * from the hand to the melds at once. Adds and switches are also noted in the model as records,
 * which the mid cards controller sends later; a new meld is sent from the meld list itself. An
 * attempt leads to staged moves, to an options window whose choice comes back through
 * `onOptionMeldSelected`, or to a refusal shown to the user. A press or an add does nothing while
 * the turn is held.
 */
#include "controllers/MeldAreaController.h"

#include "controllers/MidCardsController.h"
#include "controllers/SoundController.h"
#include "controllers/TableController.h"
#include "controllers/TableRules.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "gameEngine/CanastaGameLogic.h"
#include "models/ActivePlayerModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"
#include "views/meldArea/MeldAreaView.h"
#include "views/meldArea/MeldView.h"
#include "views/table/SeatBottomView.h"
#include "views/table/TableFacts.h"
#include "views/windows/MeldOptionsWindow.h"

namespace kestrova {

using namespace Consts;
using TableFacts::playing;

namespace {

TableController& table() {
    return *Manager::C().tableController;
}

MidCardsController& midCards() {
    return *Manager::C().midCardsController;
}

HandModel& hand() {
    return *Manager::M().activePlayerModel->hand;
}

void takeFromHand(const Cards& cards) {
    for (const auto& card : cards)
        hand().removeCard(card->cardStr);
}

void showUndo() {
    if (const auto seat = table().ownSeatView(); seat && !midCards().turnHeld())
        seat->showUndoBtn();
}

// Due in Burraco when the hand is empty, the side stock has not been taken and the model still
// reports one. Callers must take the played cards from the hand first, or the test for an empty
// hand comes too early.
void takeSideStockIfDue() {
    if (playing(GAME_ID_BURRACO) && hand().cards.empty() && !Manager::M().activePlayerModel->sideStockTaken &&
        Manager::M().midCardsModel->burracoSideStock() != 0)
        midCards().sendBurracoGetSideStockCommand();
}

} // namespace

void MeldAreaController::onMeldAreaPress() {
    if (midCards().turnHeld())
        return;
    Manager::C().soundController->playFx("MeldArea");
    const Cards selected = table().selectedCards();
    // The meld needs an id before it is judged. With the counter at n, this try uses n + 1; too
    // few cards or an invalid meld give the number back, so the next try gets n + 1 again.
    const auto meld = make<MeldModel>(selected, table().userSeatId(), ++_tempMeldId, MELD_TYPE_RUN, false);

    switch (const GameLogic::Result result = TableRules::current().validateMeld(*meld)) {
    case VALIDATION_SUCSSES:
    case SEND_CANASTA_VALIDATE_PICKUP:
        takeFromHand(selected);
        _model->addMeld(meld);
        return followUp(result);
    case CANASTA_SAME_RANK_MELD:
    case SEND_VALIDATE_PICKUP_AND_SAME_RANK:
        takeFromHand(selected);
        mergeIntoSameRankMeld(*meld);
        return followUp(result);
    case ERROR_MELD_SHOW_MELD_OPTIONS: return openMeldOptions(MELDS_OPTIONS_TYPE_MELDS);
    case ERROR_MELD_MIN_CARDS:
    case ERROR_MELD_INVALID_MELD: --_tempMeldId; [[fallthrough]];
    default: return TableRules::showRefusal(result);
    }
}

// Needs a meld of the same rank on the table, so it is called just for the two same-rank results.
// The new meld serves as a carrier and is not added to the model. Three cards merged into a meld
// from an earlier turn leave three add records; merged into one staged this turn, they leave none.
void MeldAreaController::mergeIntoSameRankMeld(const MeldModel& meld) {
    const auto target = TableRules::as<CanastaGameLogic>()->findSameRankMeld(CanastaGameLogic::meldRank(meld));
    for (const auto& card : meld.cards) {
        target->addCard(card->cardStr, DIR_ADD_RIGHT, false);
        stageAdd(*target, {.id = target->meldID, .card = card->cardStr, .pos = DIR_ADD_RIGHT});
    }
}

bool MeldAreaController::isOpenToUser(const MeldView& meldView) {
    return !TableFacts::isTwoHanded() || meldView.meld()->ownerSeat == table().userSeatId();
}

bool MeldAreaController::addToMeld(const MeldView& meldView) {
    if (midCards().turnHeld())
        return false;
    if (!isOpenToUser(meldView)) {
        TableRules::showRefusal(ERROR_ADD_OPPONENT_MELD);
        return false;
    }
    const Ref<MeldModel>& meld = meldView.meld();
    const Cards selected = table().selectedCards();
    AddRecord record;

    switch (const GameLogic::Result result = TableRules::current().validateAdd(*meld, selected, record)) {
    case VALIDATION_SUCSSES:
    case SEND_CANASTA_VALIDATE_PICKUP:
    case CANASTA_SAME_RANK_MELD:
    case SEND_VALIDATE_PICKUP_AND_SAME_RANK:
        takeFromHand(selected);
        stageAdd(*meld, std::move(record));
        followUp(result);
        return true;
    // The joker that was replaced comes back to the hand, so the hand cannot be empty and the side
    // stock is not checked. The Burraco switch below returns no joker and can play the last card.
    case VALIDATION_SWITCH_SUCSSES:
        stageSwitch(std::move(record), selected);
        hand().addCard(CardCode::JOKER);
        return true;
    case VALIDATION_SWITCH_BURRACO_SUCSSES:
        stageSwitch(std::move(record), selected);
        takeSideStockIfDue();
        return true;
    case ERROR_MELD_SHOW_ADD_OPTIONS: openMeldOptions(MELDS_OPTIONS_TYPE_ADDS); return true;
    default: TableRules::showRefusal(result); return false;
    }
}

void MeldAreaController::stageAdd(const MeldModel& meld, AddRecord add) {
    // A meld of this turn is sent whole.
    if (!meld.isStaged())
        _model->tempAdds.push_back(std::move(add));
}

void MeldAreaController::stageSwitch(AddRecord record, const Cards& played) {
    takeFromHand(played);
    _model->tempSwitches.push_back(std::move(record));
    showUndo();
}

void MeldAreaController::followUp(ValidationResult result) {
    const bool confirmsPickup = result == SEND_CANASTA_VALIDATE_PICKUP || result == SEND_VALIDATE_PICKUP_AND_SAME_RANK;
    // In Canasta an empty hand closes the turn, except when a pickup awaits confirmation and the
    // pile still holds cards. Melding the last two cards with five in the pile therefore sends no
    // done command, just the request to validate the pickup.
    const bool pileToCome = confirmsPickup && !Manager::M().midCardsModel->discardPileArray.empty();
    if (playing(GAME_ID_CANASTA) && hand().cards.empty() && !pileToCome)
        midCards().sendDoneCommand();
    // Comes after the done command on purpose: that command holds the turn, and `showUndo` then
    // leaves the button hidden.
    showUndo();
    takeSideStockIfDue();
    if (confirmsPickup)
        midCards().sendCanastaValidatePickupCommand();
}

void MeldAreaController::openMeldOptions(std::string_view type) {
    meldOptions = Window::open<MeldOptionsWindow>(TableRules::current().meldOptions(), type);
}

void MeldAreaController::onOptionMeldSelected(const MeldOption& meldObject, std::string_view type) {
    if (type == MELDS_OPTIONS_TYPE_MELDS) {
        takeFromHand(meldObject.cards);
        _model->addMeld(make<MeldModel>(meldObject.cards, table().userSeatId(), meldObject.id, meldObject.type, true));
        showUndo();
    } else if (const auto meld = _model->getMeldById(meldObject.id)) {
        // The joker is what enters the meld and leaves the hand, while the record for the server
        // carries the option's own card code and position.
        meld->addCard(CardCode::JOKER, meldObject.pos, false);
        stageAdd(*meld, {.id = meldObject.id, .card = meldObject.card, .pos = meldObject.pos});
        hand().removeCard(CardCode::JOKER);
        showUndo();
    }
    closeMeldOptions();
}

void MeldAreaController::closeMeldOptions() {
    // The member is emptied before the window closes, so a nested or second call finds nothing
    // left to close.
    if (const Ref<Window> window = std::exchange(meldOptions, nullptr))
        window->closeWindow();
}

void MeldAreaController::onAddedCardToMeld() {
    if (const auto area = view.lock())
        area->reArrangeMeldArea();
}

} // namespace kestrova
