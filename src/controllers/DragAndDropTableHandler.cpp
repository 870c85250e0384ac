#include "controllers/DragAndDropTableHandler.h"

#include "controllers/MeldAreaController.h"
#include "controllers/MidCardsController.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerView.h"
#include "gameEngine/GameLogic.h"
#include "platform/display/Button.h"
#include "views/components/CardView.h"
#include "views/meldArea/MeldAreaView.h"
#include "views/meldArea/MeldView.h"
#include "views/midCards/MidCardsGinView.h"
#include "views/table/ActivePlayerHandView.h"
#include "views/table/SeatBottomView.h"
#include "views/table/TableView.h"

#include <algorithm>

namespace kestrova {
namespace {

MidCardsController& moves() {
    return *Manager::C().midCardsController;
}

DragAndDrop::Views leftToRight(DragAndDrop::Views views) {
    std::ranges::stable_sort(views, {}, &DisplayObject::x);
    return views;
}

/// A card of the hand: to the discard pile, a meld or the knock button.
class SingleCardHandler : public DragAndDropTableHandler {
public:
    explicit SingleCardHandler(Ref<ActivePlayerHandView> playerHand) : _playerHand(std::move(playerHand)) {}

    void dragStart(DragAndDrop& dnd) override {
        const auto card = dnd.currentTarget()->ref<CardView>();
        _selectedForTheDrag = !_playerHand->isCardSelected(*card);
        // The press has begun a drag within the hand as well, whose end may toggle the card.
        _playerHand->cancelDrag();
        if (!_playerHand->isCardSelected(*card))
            _playerHand->toggleCardSelected(*card);
        DragAndDropTableHandler::dragStart(dnd);
    }

    void dragCancel(DragAndDrop& dnd) override {
        unselectIfOnlyDragged(dnd);
        DragAndDropTableHandler::dragCancel(dnd);
    }

    void dropRejected(DragAndDrop& dnd) override {
        unselectIfOnlyDragged(dnd);
        DragAndDropTableHandler::dropRejected(dnd);
    }

    bool isValidDropZone(const DisplayObject& zone) const override {
        if (&zone == discardZone().get())
            return moves().canDiscard();
        if (const auto* meld = dynamic_cast<const MeldView*>(&zone))
            return mayMeld() && MeldAreaController::isOpenToUser(*meld);
        return &zone == knockZone().get() && knockZone()->enabled() && !moves().turnHeld();
    }

    void dropAccepted(DragAndDrop& dnd) override {
        revert();
        const auto meld = dnd.dropZone()->ref<MeldView>();
        const bool played = dnd.dropZone() == discardZone() ? moves().pickupOrDiscard()
                            : meld                          ? Manager::C().meldAreaController->addToMeld(*meld)
                                                            : moves().knock();
        if (!played)
            unselectIfOnlyDragged(dnd);
    }

protected:
    static bool mayMeld() { return tableZone()->btn->enabled() && !moves().turnHeld(); }

    const Ref<ActivePlayerHandView> _playerHand;

private:
    void onReverted() override { sortHand(); }

    /// A card that the drag alone selected goes back unselected when it is not played, or the next drag would take
    /// it along.
    void unselectIfOnlyDragged(const DragAndDrop& dnd) {
        const auto card = dnd.currentTarget()->ref<CardView>();
        if (std::exchange(_selectedForTheDrag, false) && card && _playerHand->isCardSelected(*card))
            _playerHand->toggleCardSelected(*card);
    }

    /// The hand takes the order of its children for the order of its cards.
    void sortHand() const {
        for (const auto& card : leftToRight(_playerHand->children()))
            _playerHand->addChild(card);
    }

    bool _selectedForTheDrag = false;
};

/// All the selected cards, in a row over the finger: to the meld area.
class MultiCardHandler final : public SingleCardHandler {
public:
    using SingleCardHandler::SingleCardHandler;

    bool isValidDropZone(const DisplayObject& zone) const override {
        return std::ssize(selection) >= GameLogic::MIN_MELD_CARDS && &zone == tableZone().get() && mayMeld();
    }

    void dropAccepted(DragAndDrop& /*dnd*/) override {
        revert();
        Manager::C().meldAreaController->onMeldAreaPress();
    }

private:
    DragAndDrop::Views getDraggedViews(const DragAndDrop& /*dnd*/) override {
        const auto selected = _playerHand->getSelectedCardsViews();
        return leftToRight({selected.begin(), selected.end()});
    }

    Look getDraggedStateTransform(std::size_t index) const override {
        Look look = SingleCardHandler::getDraggedStateTransform(0);
        const double fromCentre = static_cast<double>(index) - static_cast<double>(selection.size()) / 2;
        look.position.x = fromCentre * selection.front()->width();
        return look;
    }
};

/// The top card of the discard pile: to the user's hand.
class DiscardHandler : public DragAndDropTableHandler {
public:
    void dragRequest(DragAndDrop& dnd) override {
        if (!moves().canPickup() || midCards().discardCardPlaceHolder->children().empty())
            dnd.rejectDragRequest();
    }

    bool isValidDropZone(const DisplayObject& zone) const override { return &zone == playerZone().get(); }

    void dropAccepted(DragAndDrop& /*dnd*/) override {
        revert();
        moves().pickupOrDiscard();
    }

private:
    DragAndDrop::Views getDraggedViews(const DragAndDrop& /*dnd*/) override {
        return {midCards().discardCardPlaceHolder->children().back()};
    }
};

/// A card back from the stock: to the user's hand.
class StockHandler final : public DiscardHandler {
public:
    void dragRequest(DragAndDrop& dnd) override {
        if (!moves().canDraw())
            dnd.rejectDragRequest();
    }

    void dropAccepted(DragAndDrop& /*dnd*/) override {
        revert();
        moves().drawCard();
    }

private:
    /// The card exists only for its drag, so it is always of the deck style and on the stock that are shown.
    DragAndDrop::Views getDraggedViews(const DragAndDrop& /*dnd*/) override {
        _backCard = midCards().stockPlaceHolder->add<CardView>(CardCode::BACK, Consts::MID_CARD_TYPE);
        _backCard->mouseEnabled = _backCard->mouseChildren = false;
        return {_backCard};
    }

    void onReverted() override { std::exchange(_backCard, nullptr)->removeFromParent(); }

    Ref<CardView> _backCard;
};

} // namespace

Ref<DragAndDropTableHandler> DragAndDropTableHandler::make(Type type, const Ref<ActivePlayerHandView>& playerHand) {
    switch (type) {
    case Type::discard: return kestrova::make<DiscardHandler>();
    case Type::stock: return kestrova::make<StockHandler>();
    case Type::singleCard: return kestrova::make<SingleCardHandler>(playerHand);
    case Type::multiCard: return kestrova::make<MultiCardHandler>(playerHand);
    }
    return nullptr;
}

void DragAndDropTableHandler::dragStart(DragAndDrop& dnd) {
    dnd.container().setColorTransform({});
    DragAndDropDisplayHandler::dragStart(dnd);
}

void DragAndDropTableHandler::dragMove(DragAndDrop& dnd) {
    // A drag that starts in the zone where the last one ended does not enter it.
    if (dnd.hoverZone())
        enterZone(dnd);
}

void DragAndDropTableHandler::enterZone(DragAndDrop& dnd) {
    dnd.container().setColorTransform(isValidDropZone(*dnd.hoverZone()) ? VALID_CAST : INVALID_CAST);
}

void DragAndDropTableHandler::exitZone(DragAndDrop& dnd) {
    dnd.container().setColorTransform({});
}

MidCardsView& DragAndDropTableHandler::midCards() {
    return *Manager::V().tableView->midCardsView;
}

Ref<Button> DragAndDropTableHandler::stockZone() {
    return midCards().stoke_btn;
}

Ref<Button> DragAndDropTableHandler::discardZone() {
    return midCards().discard_btn;
}

Ref<Button> DragAndDropTableHandler::knockZone() {
    const auto gin = midCards().ref<MidCardsGinView>();
    return gin ? gin->knock_btn : nullptr;
}

Ref<MeldAreaView> DragAndDropTableHandler::tableZone() {
    return Manager::V().tableView->meldAreaView;
}

Ref<Container> DragAndDropTableHandler::meldsZone() {
    return tableZone()->meldPlaceHolder;
}

Ref<DisplayObject> DragAndDropTableHandler::playerZone() {
    return Manager::C().tableController->ownSeatView()->big_kub_stand;
}

} // namespace kestrova
