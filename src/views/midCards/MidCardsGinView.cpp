/*
 * Adds a knock button and a place for the knock card to the piles. The model's events update the
 * caption and the card, and a redraw puts the card back from the model. Which of the three buttons
 * work depends on the user's turn, on whether a card has been drawn and on the pass status.
 */
#include "views/midCards/MidCardsGinView.h"

#include "common/utils/Str.h"
#include "common/utils/TextMap.h"
#include "controllers/MidCardsController.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "models/AssetsModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/input/PointerEvent.h"
#include "views/components/CardView.h"
#include "views/table/TableFacts.h"

namespace kestrova {
namespace {

// Only Oklahoma with a threshold set has a caption of its own: 1 gives "ginOnly_lbl" and 7 gives
// "knockThreshold_lbl". Other games, and a threshold of 0, get the plain one.
std::string_view knockKey(int gameId, double threshold) {
    if (gameId != Consts::GAME_ID_OKLAHOMA || threshold == 0)
        return "knock_lbl";
    return threshold == 1 ? "ginOnly_lbl" : "knockThreshold_lbl";
}

} // namespace

void MidCardsGinView::onCreated() {
    MidCardsView::onCreated();
    listeners.add({this, &MidCardsGinView::updateKnockThreshold}, *_model, Consts::KNOCK_THRESHOLD);
    listeners.add({this, &MidCardsGinView::addCardToKnock}, *_model, Consts::KNOCK_CARD_ADD);
    listeners.add({this, &MidCardsGinView::removeCardFromKnock}, *_model, Consts::KNOCK_CARD_REMOVE);
}

Ref<Clip> MidCardsGinView::addAsset() const {
    return (TableFacts::tilesInUse() ? AssetsModel::TilesMidCardsGin_mc : AssetsModel::MidCardsGin_mc).create();
}

void MidCardsGinView::linkAssets() {
    MidCardsView::linkAssets();
    knock_btn = mc->button("knock_btn");
    // The button belongs to the clip, so its click goes into _clipListeners and not among the
    // model's listeners.
    _clipListeners.add({this, &MidCardsGinView::onKnockButtonClick}, *knock_btn, PointerEvent::CLICK);
}

void MidCardsGinView::redraw() {
    MidCardsView::redraw();
    addCardToKnock();
}

void MidCardsGinView::updateKnockThreshold() {
    const double threshold = _model->knockThreshold();
    const std::string_view key = knockKey(Manager::M().tableModel->gameId, threshold);
    mc->label("knock_lbl")->setHtmlText(Manager::M().textMap->getTokenizedText(key, {Str::of(threshold)}));
}

void MidCardsGinView::addCardToKnock() {
    // Clearing first lets redraw() call this repeatedly without stacking cards. If the model has
    // no knock card, the place stays empty and the caption visible.
    removeCardFromKnock();
    if (const Ref<CardModel>& card = _model->knockCard()) {
        mc->clip("knockPlaceHolder")->add<CardView>(card, Consts::MID_CARD_TYPE);
        mc->label("knock_lbl")->setVisible(false);
    }
}

void MidCardsGinView::removeCardFromKnock() {
    mc->clip("knockPlaceHolder")->removeChildren();
    mc->label("knock_lbl")->setVisible(true);
}

void MidCardsGinView::onKnockButtonClick() {
    _ctrl.knock();
}

void MidCardsGinView::setButtons(bool usersTurn) {
    const ActivePlayerModel& user = *Manager::M().activePlayerModel;
    const bool playing = usersTurn && !Manager::M().tableModel->lastGinTurn;
    const bool drawn = user.drawOrPickupInitiated();
    // Before the draw the pass status can close one pile: PASS_PICKUP_ALLOWED closes the stock and
    // DRAW_ALLOWED the discard pile. After the draw the stock is closed, while the discard pile
    // and the knock button are open. In the last turn of Gin all three are off.
    switchButton(*stoke_btn, playing && !drawn && user.passStatus() != Consts::PASS_PICKUP_ALLOWED);
    switchButton(*discard_btn, playing && (drawn || user.passStatus() != Consts::DRAW_ALLOWED));
    switchButton(*knock_btn, playing && drawn);
}

} // namespace kestrova
