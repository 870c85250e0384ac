/*
 * Shows the stock and the discard pile from the model and passes presses of their buttons to the
 * controller. Listeners on the models and the dispatcher belong to the view, while those on the
 * clip's buttons are dropped and added again whenever buildClip replaces the clip. Single changes
 * add or remove one card view, whereas showPile rebuilds the pile from the model. The handlers use
 * the clip's children without a null check, so onCreated must have built the clip before an event
 * arrives.
 */
#include "views/midCards/MidCardsView.h"

#include "controllers/MidCardsController.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"
#include "platform/display/Button.h"
#include "platform/input/PointerEvent.h"
#include "views/components/CardView.h"
#include "views/table/TableFacts.h"

namespace kestrova {
namespace {
constexpr int PILE_CARDS_SHOWN = 3;
}

MidCardsView::MidCardsView(Ref<MidCardsModel> midCards, MidCardsController& controller)
    : ViewBase(midCards), _model(std::move(midCards)), _ctrl(controller) {
    // The parameter has been moved from by now, so only `_model` can be dereferenced here.
    listeners.add({this, &MidCardsView::onCardAddedToDiscard}, *_model, Consts::ADD_CARD_TO_DISCARD);
    listeners.add({this, &MidCardsView::removeCardFromDiscard}, *_model, Consts::REMOVE_CARD_FROM_DISCARD);
    listeners.add({this, &MidCardsView::switchMidCardsAsset}, *Manager::M().tableModel, Consts::DECK_SETTINGS_UPDATE);
    EventDispatcher& bus = Manager::dispatcher();
    listeners.add({this, &MidCardsView::handleSetupMessage}, bus, "B2");
    listeners.add({this, &MidCardsView::showPile}, bus, "B7");
    listeners.add({this, &MidCardsView::enableButtons}, bus, "B6");
    listeners.add({this, &MidCardsView::writeViewText}, bus, Consts::TEXT_MAP_UPDATE);
}

void MidCardsView::onCreated() {
    _ctrl.view = ref<MidCardsView>();
    buildClip();
    setButtons(false);
}

void MidCardsView::onRemoved() {
    listeners.remove();
    _clipListeners.remove();
    ViewBase::onRemoved();
}

void MidCardsView::buildClip() {
    _clipListeners.remove();
    removeChildren();
    mc = addAsset();
    addChild(mc);
    linkAssets();
    redraw();
}

void MidCardsView::linkAssets() {
    stoke_btn = mc->button("stoke_btn");
    discard_btn = mc->button("discard_btn");
    stockPlaceHolder = mc->clip("stockPlaceHolder");
    discardCardPlaceHolder = mc->clip("cardPlaceHolder");
    _clipListeners.add({this, &MidCardsView::onStokeButtonClick}, *stoke_btn, PointerEvent::CLICK);
    _clipListeners.add({this, &MidCardsView::onDiscardButtonClick}, *discard_btn, PointerEvent::CLICK);
}

void MidCardsView::onStokeButtonClick() {
    _ctrl.drawCard();
}

void MidCardsView::onDiscardButtonClick() {
    _ctrl.pickupOrDiscard();
}

void MidCardsView::switchMidCardsAsset() {
    buildClip();
    enableButtons();
}

void MidCardsView::handleSetupMessage() {
    // Only the first B2 redraws the view this way; its subscription goes, and the others stay.
    listeners.remove({.type = "B2"});
    redraw();
}

void MidCardsView::redraw() {
    showPile();
    writeViewText();
}

void MidCardsView::showPile() {
    discardCardPlaceHolder->removeChildren();
    for (const Ref<CardModel>& card : _model->discardPileArray)
        addCardToDiscard(card);
}

void MidCardsView::onCardAddedToDiscard(const ChangeEvent& event) {
    addCardToDiscard(event.newAs<Ref<CardModel>>());
}

void MidCardsView::addCardToDiscard(const Ref<CardModel>& card) {
    discardCardPlaceHolder->add<CardView>(card, Consts::MID_CARD_TYPE);
    // With A, B and C shown, adding D makes four, and B at index 1 goes: the bottom card and the
    // two newest stay.
    if (discardCardPlaceHolder->numChildren() > PILE_CARDS_SHOWN)
        discardCardPlaceHolder->removeChildAt(1);
}

void MidCardsView::removeCardFromDiscard() {
    discardCardPlaceHolder->removeChildAt(discardCardPlaceHolder->numChildren() - 1);
}

void MidCardsView::enableButtons() {
    // switchButton wakes click listeners but never silences them, so all are muted first and then
    // restored for the buttons that are on.
    disableButtons();
    setButtons(TableFacts::userMayMove());
}

void MidCardsView::disableButtons() {
    _clipListeners.disable({.type = PointerEvent::CLICK});
}

void MidCardsView::setButtons(bool usersTurn) {
    // Once a draw or pickup has begun, the stock goes off, while the user's turn keeps the discard
    // button on.
    switchButton(*stoke_btn, usersTurn && !Manager::M().activePlayerModel->drawOrPickupInitiated());
    switchButton(*discard_btn, usersTurn);
}

void MidCardsView::switchButton(Button& button, bool on) {
    button.setEnabled(on);
    button.mouseEnabled = on;
    if (on)
        _clipListeners.enable({.dispatcher = &button});
}

} // namespace kestrova
