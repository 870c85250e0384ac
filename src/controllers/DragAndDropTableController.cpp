/*
 * Connects the drag engine to the player's hand while that hand is on the stage. setPlayerHand
 * watches the hand come and go: resume creates the handlers, registers cards and piles as sources,
 * sets the drop zones and subscribes to changes, and pause undoes all of it. In between, the
 * listeners keep sources and zones in step with the melds, the hand and the deck settings, and
 * each drag request chooses the handler for the pressed card.
 */
#include "controllers/DragAndDropTableController.h"

#include "common/utils/events/ChangeEvent.h"
#include "controllers/DragAndDropTableHandler.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "models/MeldAreaModel.h"
#include "models/TableModel.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/input/PointerEvent.h"
#include "views/components/CardView.h"
#include "views/meldArea/MeldAreaView.h"
#include "views/table/ActivePlayerHandView.h"

#include <algorithm>

namespace kestrova {

using Handler = DragAndDropTableHandler;

DragAndDropTableController::DragAndDropTableController() : _dnd(Manager::stage()) {}

void DragAndDropTableController::setPlayerHand(const Ref<ActivePlayerHandView>& value) {
    // The previous hand is let go first; otherwise its listeners and targets would remain beside
    // the new ones.
    pause();
    _presenceListeners.remove();
    _playerHand = value;
    if (!value)
        return;
    _presenceListeners.add({this, &DragAndDropTableController::resume}, *value, DisplayObject::ADDED_TO_STAGE);
    _presenceListeners.add({this, &DragAndDropTableController::pause}, *value, DisplayObject::REMOVED_FROM_STAGE);
    // A hand that is already on the stage does not announce its arrival again, so the start is
    // made here.
    if (value->stage())
        resume();
}

void DragAndDropTableController::resume() {
    const auto hand = _playerHand.lock();
    // The handlers for one and for several cards own the hand, while this class holds it weakly.
    // They are therefore made anew on each arrival and dropped in pause.
    _singleCardHandler = Handler::make(Handler::Type::singleCard, hand);
    _multiCardHandler = Handler::make(Handler::Type::multiCard, hand);
    _discardHandler = Handler::make(Handler::Type::discard, hand);
    _stockHandler = Handler::make(Handler::Type::stock, hand);
    for (const auto& card : hand->children())
        _dnd.addTarget(card, _singleCardHandler);
    updatePileSources();
    updateDropZones();

    // The table's views have subscribed before there was a hand, so they have changed by the time these run.
    using Self = DragAndDropTableController;
    for (const char* change : {Consts::ADD_MELD, Consts::REMOVE_MELD, Consts::CLEAR_MELDS})
        _listeners.add({this, &Self::updateDropZones}, *Manager::M().meldAraeModel, change);
    _listeners.add({this, &Self::onDeckSettingsUpdate}, *Manager::M().tableModel, Consts::DECK_SETTINGS_UPDATE);
    _listeners.add({this, &Self::onCardViewAdded}, *hand, ActivePlayerHandView::CARD_VIEW_ADDED);
    _listeners.add({this, &Self::onCardViewRemoved}, *hand, ActivePlayerHandView::CARD_VIEW_REMOVED);
    _listeners.add({this, &Self::onDragRequest}, _dnd, DragAndDrop::DRAG_REQUEST);
    // A new press first puts in place whatever is still on its way back from the last drag.
    _listeners.add({this, &Self::settle}, Manager::stage(), PointerEvent::TOUCH_BEGIN);
}

void DragAndDropTableController::pause() {
    // This must come before the handlers are dropped below, because settle works through them.
    clear();
    _listeners.remove();
    // Nothing of a table that has gone is kept alive from here.
    for (const auto& target : _dnd.targets())
        _dnd.removeTarget(target);
    _dnd.setDropZones({});
    _singleCardHandler = _multiCardHandler = _discardHandler = _stockHandler = nullptr;
}

void DragAndDropTableController::clear() {
    _dnd.cancelDrag();
    settle();
}

void DragAndDropTableController::settle() {
    // The handlers are null before the first resume and after a pause.
    for (const auto& handler : {_singleCardHandler, _multiCardHandler, _discardHandler, _stockHandler})
        if (handler)
            handler->settle();
}

void DragAndDropTableController::updateDropZones() {
    DragAndDrop::Views zones = Handler::meldsZone()->children();
    zones.insert(zones.end(), {Handler::stockZone(), Handler::discardZone(), Handler::knockZone(),
                               Handler::playerZone(), Handler::tableZone()});
    // There is no knock button unless the gin view is shown. Three melds give eight zones with it
    // and seven without.
    std::erase(zones, nullptr);
    _dnd.setDropZones(std::move(zones));
}

void DragAndDropTableController::updatePileSources() {
    // Old pile buttons are recognised by their type, since the zone getters read the view shown
    // now and may return other buttons. The cards of the hand stay registered.
    for (const auto& target : _dnd.targets())
        if (target->ref<Button>())
            _dnd.removeTarget(target);
    _dnd.addTarget(Handler::discardZone(), _discardHandler);
    _dnd.addTarget(Handler::stockZone(), _stockHandler);
}

void DragAndDropTableController::onDeckSettingsUpdate() {
    clear();
    updateDropZones();
    updatePileSources();
}

void DragAndDropTableController::onCardViewAdded(const ChangeEvent& event) {
    _dnd.addTarget(event.newAs<Ref<CardView>>(), _singleCardHandler);
}

void DragAndDropTableController::onCardViewRemoved(const ChangeEvent& event) {
    // The removed card, too, arrives as the event's new value.
    _dnd.removeTarget(event.newAs<Ref<CardView>>());
}

void DragAndDropTableController::onDragRequest() {
    const auto hand = _playerHand.lock();
    const Ref<DisplayObject>& pressed = _dnd.currentTarget();
    // A pile button is not a child of the hand and keeps the handler it was registered with.
    if (pressed->parent() != hand.get())
        return;
    const auto isAnother = [&](const auto& card) { return card != pressed; };
    // The pressed card itself does not count. With only A selected, pressing A drags one card;
    // with B selected, pressing A takes the handler for several, which selects A as well when the
    // drag starts.
    const bool several = std::ranges::any_of(hand->getSelectedCardsViews(), isAnother);
    _dnd.setTargetHandler(pressed, several ? _multiCardHandler : _singleCardHandler);
}

} // namespace kestrova
