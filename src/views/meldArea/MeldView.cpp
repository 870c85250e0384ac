/*
 * Shows one meld as a row of card views that follows its model. When the model gains or loses a
 * card, the views change first, then the row is laid out, and then the controller is told. Cards
 * of a toggled meld start dark, and a timer lightens them unless the meld is staged. A subclass
 * can replace the layout by overriding rearrangeMeldCards().
 */
#include "views/meldArea/MeldView.h"

#include "controllers/MeldAreaController.h"
#include "controllers/SoundController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "platform/input/PointerEvent.h"
#include "platform/time/Clock.h"
#include "views/components/CardView.h"

namespace kestrova {
namespace {
constexpr Millis HIGHLIGHT_TIME = 3s;
}

// The base class is initialised first and gets a copy of the reference; only then is it moved into
// _model.
MeldView::MeldView(Ref<MeldModel> meld, MeldAreaController& controller)
    : ViewBase(meld), _model(std::move(meld)), _ctrl(controller) {
    name = nameOf(*_model);
    // Clicks land on the meld as a whole and not on a single card.
    mouseChildren = false;
    buttonMode = true;
    listeners.add({this, &MeldView::addCard}, *_model, Consts::ADD_CARD_TO_MELD);
    listeners.add({this, &MeldView::removeCard}, *_model, Consts::REMOVE_CARD_FROM_MELD);
    listeners.add([this] { _ctrl.onMeldPress(*this); }, *this, PointerEvent::CLICK);
}

void MeldView::onCreated() {
    setMeldCards();
}

void MeldView::onRemoved() {
    listeners.remove();
    // The callbacks use this view, so they must not fire once it is removed.
    _highlightTimers.cancel();
    ViewBase::onRemoved();
}

std::string MeldView::nameOf(const MeldModel& meld) {
    return "meld_" + std::to_string(meld.meldID);
}

void MeldView::setMeldCards() {
    for (const Ref<CardModel>& card : _model->cards)
        attachMeldCard(card);
    timeHighlight();
    rearrangeMeldCards();
}

Ref<CardView> MeldView::attachMeldCard(const Ref<CardModel>& card) {
    Ref<CardView> view = add<CardView>(card, Consts::MELD_CARD_TYPE);
    if (_model->toggle())
        view->setColorTransform(Consts::COLOR_TRANSFORM_DARKEN);
    return view;
}

void MeldView::addCard(const ChangeEvent& event) {
    Manager::C().soundController->playFx("MeldArea");
    attachMeldCard(event.newAs<Ref<CardModel>>());
    timeHighlight();
    rearrangeMeldCards();
    _ctrl.onAddedCardToMeld();
}

void MeldView::removeCard(const ChangeEvent& event) {
    removeChildAt(getCardIndexInMeld(event.newAs<Ref<CardModel>>()));
    rearrangeMeldCards();
    // The controller gets the same call as after an added card.
    _ctrl.onAddedCardToMeld();
}

int MeldView::getCardIndexInMeld(const Ref<CardModel>& card) const {
    // Looks for the card object and not its face, since two decks hold equal cards.
    for (const Ref<CardView>& view : cardViewsIn(*this))
        if (view->getModel<CardModel>() == card)
            return getChildIndex(*view);
    return -1;
}

// The children stand in the order in which they were attached, which may differ from the model's.
// So each place looks up its view: the third card goes to twice the card's width.
void MeldView::rearrangeMeldCards() {
    for (int place = 0; place < _model->size(); ++place)
        if (const Ref<DisplayObject> view = getChildAt(getCardIndexInMeld(_model->cards[place])))
            view->setX(place * Consts::CARD_WIDTH_SMALL);
}

void MeldView::timeHighlight() {
    // A staged meld stays highlighted until the server's own replaces it.
    if (!_model->toggle() || _model->isStaged())
        return;
    // The callback lightens whatever cards are there when it fires. A card that comes 1 s after
    // the meld is thus lightened after 2 s, by the meld's own timer.
    _highlightTimers.add(after(HIGHLIGHT_TIME, [this] {
        for (const Ref<DisplayObject>& card : children())
            card->setColorTransform(Consts::COLOR_TRANSFORM_LIGHTEN);
    }));
}

} // namespace kestrova
