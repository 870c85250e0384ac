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

std::string_view knockKey(int gameId, double threshold) {
    if (gameId != Consts::GAME_ID_OKLAHOMA || threshold == 0)
        return "knock_lbl";
    return threshold == 1 ? "ginOnly_lbl" : "knockThreshold_lbl";
}

} // namespace

void MidCardsGinView::onCreated() {
    MidCardsView::onCreated();
    listeners.add({this, &MidCardsGinView::writeViewText}, *_midCards, Consts::KNOCK_THRESHOLD);
    listeners.add({this, &MidCardsGinView::showKnockCard}, *_midCards, Consts::KNOCK_CARD_ADD);
    listeners.add({this, &MidCardsGinView::showKnockCard}, *_midCards, Consts::KNOCK_CARD_REMOVE);
}

Ref<Clip> MidCardsGinView::addAsset() const {
    return (TableFacts::tilesInUse() ? AssetsModel::TilesMidCardsGin_mc : AssetsModel::MidCardsGin_mc).create();
}

void MidCardsGinView::linkAssets() {
    MidCardsView::linkAssets();
    knock_btn = mc->button("knock_btn");
    _clipListeners.add({&_ctrl, &MidCardsController::knock}, *knock_btn, PointerEvent::CLICK);
}

void MidCardsGinView::redraw() {
    MidCardsView::redraw();
    showKnockCard();
}

void MidCardsGinView::writeViewText() {
    const double threshold = _midCards->knockThreshold();
    const std::string_view key = knockKey(Manager::M().tableModel->gameId, threshold);
    mc->label("knock_lbl")->setHtmlText(Manager::M().textMap->getTokenizedText(key, {Str::of(threshold)}));
}

void MidCardsGinView::showKnockCard() {
    const Ref<CardModel>& card = _midCards->knockCard();
    const Ref<Clip> holder = mc->clip("knockPlaceHolder");
    holder->removeChildren();
    if (card)
        holder->add<CardView>(card, Consts::MID_CARD_TYPE);
    mc->label("knock_lbl")->setVisible(!card);
}

void MidCardsGinView::setButtons(bool usersTurn) {
    const ActivePlayerModel& user = *Manager::M().activePlayerModel;
    const bool playing = usersTurn && !Manager::M().tableModel->lastGinTurn;
    const bool drawn = user.drawOrPickupInitiated();
    switchButton(*stoke_btn, playing && !drawn && user.passStatus() != Consts::PASS_PICKUP_ALLOWED);
    switchButton(*discard_btn, playing && (drawn || user.passStatus() != Consts::DRAW_ALLOWED));
    switchButton(*knock_btn, playing && drawn);
}

} // namespace kestrova
