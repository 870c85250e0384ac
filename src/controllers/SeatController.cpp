/*
 * Handles the buttons of the user's own seat and rebuilds the turn when it is undone. Most
 * handlers hide their button and send one command, some directly and some through the mid cards
 * controller, which guards the opening and closing moves. An undo ends any move in progress,
 * restores melds and hand from the snapshot in the models, and then derives the rules' counters
 * from the restored melds. That order matters, since the counters are read from what the snapshot
 * put back.
 */
#include "controllers/SeatController.h"

#include "controllers/ComController.h"
#include "controllers/MidCardsController.h"
#include "controllers/TableController.h"
#include "controllers/TableRules.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "gameEngine/CanastaGameLogic.h"
#include "gameEngine/Rummy51GameLogic.h"
#include "models/ActivePlayerModel.h"
#include "models/MeldAreaModel.h"
#include "models/TableModel.h"
#include "platform/display/Clip.h"
#include "views/table/SeatBottomView.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr int ANY_SEAT = -1;

TableController& table() {
    return *Manager::C().tableController;
}

MidCardsController& midCards() {
    return *Manager::C().midCardsController;
}

void restoreSnapshot() {
    MeldAreaModel& area = *Manager::M().meldAraeModel;
    HandModel& hand = *Manager::M().activePlayerModel->hand;
    area.clearMelds();
    hand.clearHand();
    // The melds are copied so that later moves change the copies and the snapshot can serve
    // another undo in the same turn.
    for (const auto& meld : area.tempMelds)
        area.addMeld(meld->copy());
    if (Manager::M().tableModel->lastGinTurn)
        area.orignalGinMelds = copyMelds(area.tempOrignalGinMelds);
    for (const auto& card : hand.tempCards)
        hand.addCard(card->cardStr);

    // Records already sent keep their place and their mark. Dropping the unsent ones prevents the
    // next closing command from sending moves that the user has taken back.
    const auto unsent = [](const AddRecord& record) { return !record.sent; };
    std::erase_if(area.tempAdds, unsent);
    std::erase_if(area.tempSwitches, unsent);
}

void restoreRules() {
    if (auto* rummy51 = TableRules::as<Rummy51GameLogic>())
        rummy51->switchedJokerCount = 0;
    if (auto* canasta = TableRules::as<CanastaGameLogic>()) {
        // Melds that were taken back neither open the round nor use the top card of the pile.
        const Melds& melds = Manager::M().meldAraeModel->melds;
        canasta->currentMeldsScore = 0;
        // True when the restored table holds a meld of the user. If the first melds of the round
        // were staged this turn, the undo removes them, the count is 0 and the flag becomes false
        // again.
        canasta->validateMinInitialMeldScore =
            std::ranges::count(melds, table().userSeatId(), &MeldModel::ownerSeat) > 0;
        canasta->pickedUpCardUsed = canasta->validatePickupSent;
    }
}

} // namespace

SeatController::SeatController(const Ref<SeatModel>& seat)
    : dataPanelCtrl(make<DataPanelController>(seat)), avatarBoxCtrl(make<AvatarBoxController>(seat)) {}

void SeatController::onTakeSeatBtnPress() {
    table().ownSeatView()->takeSeat->setVisible(false);
    const std::string avatar = Message::withoutSeparators(Manager::M().activePlayerModel->extAvatarId());
    Manager::C().tableComController->send("BV", {Manager::M().tableModel->tableId, ANY_SEAT, "0", avatar});
}

void SeatController::onJoinNextRoundBtnPress() {
    table().ownSeatView()->joinNextRound->setVisible(false);
    table().send("B5");
}

void SeatController::onIamBackClick() {
    table().ownSeatView()->imBack->setVisible(false);
    table().ownSeatView()->swapButtonDepth(false);
    table().send("BE");
}

void SeatController::onPassClick() {
    // The button disappears just when the pass has really gone out; while a draw or pickup is
    // pending it stays.
    if (midCards().sendOpening(Consts::CMD_PASS))
        table().ownSeatView()->pass->setVisible(false);
}

void SeatController::onDonePress() {
    table().ownSeatView()->done->setVisible(false);
    midCards().sendDoneCommand();
}

void SeatController::onUndoBtnPressed() {
    if (!midCards().turnHeld())
        undoTurn();
}

void SeatController::onUndoPickupClick() {
    if (midCards().turnHeld())
        return;
    // The undo must come before the hold and the discard: it puts the staged cards back and drops
    // their unsent records. The picked up card is then sent on its own through `sendMove`, with no
    // staged moves ahead of it.
    undoTurn();
    table().ownSeatView()->undoPickup->setVisible(false);
    midCards().holdTurn();
    MidCardsController::sendMove(Consts::CMD_DISCARD, {Manager::M().activePlayerModel->pickedUpCard()});
}

void SeatController::undoTurn() {
    // Runs even when there is no snapshot to restore, so an open drag, question or options window
    // ends in either case. The hold is not tested here; the button handlers do that before
    // calling.
    midCards().abandonMove();
    table().ownSeatView()->hideUndoBtn();
    // Before the turn's first card nothing can be staged, and the snapshot is that of an earlier turn.
    if (!Manager::M().activePlayerModel->drawOrPickupInitiated() && !Manager::M().tableModel->lastGinTurn)
        return;
    restoreSnapshot();
    restoreRules();
}

} // namespace kestrova
