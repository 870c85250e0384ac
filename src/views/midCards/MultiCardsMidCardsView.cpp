/*
 * Adds to the base view a counter for the stock and a discard pile that spreads under a resting
 * pointer. Entering or pressing the discard button closes the pile and starts a wait, whose end
 * spreads the cards; leaving the button stacks them again. While the base class builds a clip it
 * calls linkAssets first and redraw second, so the counter is hidden before showCounter decides
 * whether to show it.
 */
#include "views/midCards/MultiCardsMidCardsView.h"

#include "models/AssetsModel.h"
#include "models/MidCardsModel.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/input/PointerEvent.h"
#include "platform/time/Clock.h"
#include "views/table/TableFacts.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr Millis HOVER_TIME = 500ms;
constexpr double SPREAD_WIDTH = 735;

} // namespace

void MultiCardsMidCardsView::onCreated() {
    MidCardsView::onCreated();
    // Subscribed after the base call, because showCounter reads the clip that the call builds.
    listeners.add({this, &MultiCardsMidCardsView::showCounter}, *_model, Consts::STOKE_SIZE_UPDATE);
}

Ref<Clip> MultiCardsMidCardsView::addAsset() const {
    Ref<Clip> piles = AssetsModel::MidCardsMultiCards_mc.create();
    piles->gotoAndStop(TableFacts::tilesInUse() ? "tiles" : "cards");
    // Each back is a clip with a frame of its own, so it is set to the frame chosen above.
    for (const char* backs : {"stock", "sideStock.lower", "sideStock.upper"})
        piles->clip(backs)->gotoAndStop(piles->currentFrame());
    return piles;
}

void MultiCardsMidCardsView::linkAssets() {
    MidCardsView::linkAssets();
    mc->child("cardsCounter")->setVisible(false);
    // A wait begun on the old clip would otherwise spread the pile of the new one.
    _hoverTimer.cancel();
    // A press starts the wait anew, so that a drag never lifts the top card from an open pile.
    for (const char* arrival : {PointerEvent::MOUSE_OVER, PointerEvent::MOUSE_DOWN})
        _clipListeners.add({this, &MultiCardsMidCardsView::waitToOpenPile}, *discard_btn, arrival);
    _clipListeners.add({this, &MultiCardsMidCardsView::closePile}, *discard_btn, PointerEvent::MOUSE_OUT);
}

void MultiCardsMidCardsView::setButtons(bool usersTurn) {
    MidCardsView::setButtons(usersTurn);
    // The pile opens under a resting finger in any turn, so its button hears the finger even when it is off.
    discard_btn->mouseEnabled = true;
}

void MultiCardsMidCardsView::redraw() {
    MidCardsView::redraw();
    showCounter();
}

void MultiCardsMidCardsView::showCounter() {
    if (!TableFacts::running())
        return;
    mc->child("cardsCounter")->setVisible(true);
    mc->label("cardsCounter.txtTiles")->setText(std::to_string(_model->stockSize()));
}

void MultiCardsMidCardsView::waitToOpenPile() {
    closePile();
    _hoverTimer = after(HOVER_TIME, [this] {
        // An empty pile gives -1 and a single card gives 0, so the floor of 1 keeps the division
        // below valid.
        const int gaps = std::max(static_cast<int>(_model->discardPileArray.size()) - 1, 1);
        spreadPile(std::min(Consts::CARD_SPREAD_HAND, (SPREAD_WIDTH - Consts::CARD_WIDTH) / gaps));
    });
}

void MultiCardsMidCardsView::closePile() {
    _hoverTimer.cancel();
    spreadPile(0);
}

void MultiCardsMidCardsView::spreadPile(double spacing) {
    for (int place = 0; const Ref<DisplayObject>& card : discardCardPlaceHolder->children())
        card->setX(place++ * spacing);
}

} // namespace kestrova
