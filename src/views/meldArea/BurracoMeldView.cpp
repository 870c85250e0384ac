#include "views/meldArea/BurracoMeldView.h"

#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "platform/input/PointerEvent.h"
#include "views/components/CardView.h"

#include <algorithm>

namespace kestrova {
namespace {

/// Seven cards still show their whole index.
constexpr double MAX_HEIGHT = 294;
constexpr Millis HOVER_TIME = 500ms;
constexpr char FULL_MELD[] = "fullMeld";
/// Tells the user's columns from the others where the two sides meet.
constexpr Glow OWN_GLOW{.color = 0xFFC156, .alpha = 1, .blur = 12, .strength = 2};

} // namespace

void BurracoMeldView::onCreated() {
    MeldView::onCreated();
    if (isOwn()) {
        setGlow(OWN_GLOW);
    } else {
        listeners.remove({.type = PointerEvent::CLICK});
        buttonMode = false;
    }
    listeners.add([this] { _hoverTimer = after(HOVER_TIME, [this] { showFullMeld(); }); }, *this,
                  PointerEvent::MOUSE_OVER);
    listeners.add({this, &BurracoMeldView::hideFullMeld}, *this, PointerEvent::MOUSE_OUT);
}

bool BurracoMeldView::isOwn() const {
    const int userSeat = Manager::C().tableController->userSeatId();
    return userSeat != 0 && userSeat == meld()->ownerSeat;
}

double BurracoMeldView::columnHeight() const {
    return std::min(MAX_HEIGHT, Consts::CARD_HEIGHT_SMALL + (meld()->size() - 1) * Consts::CARD_SPREAD_BURRACO_MELD);
}

void BurracoMeldView::rearrangeMeldCards() {
    removeChildren();
    const double step = (columnHeight() - Consts::CARD_HEIGHT_SMALL) / std::max(meld()->size() - 1, 1);
    for (int place = 0; const Ref<CardModel>& card : meld()->cards)
        attachMeldCard(card)->setY(place++ * step);
}

void BurracoMeldView::showFullMeld() {
    const auto fullMeld = add<Container>();
    fullMeld->name = FULL_MELD;
    fullMeld->mouseEnabled = fullMeld->mouseChildren = false;
    for (int place = 0; const Ref<CardModel>& card : meld()->cards)
        fullMeld->add<CardView>(card->cardStr, Consts::MELD_CARD_TYPE)
            ->setY(place++ * Consts::CARD_SPREAD_BURRACO_MELD);
}

void BurracoMeldView::hideFullMeld() {
    _hoverTimer.cancel();
    if (const Ref<DisplayObject> fullMeld = find(FULL_MELD))
        fullMeld->removeFromParent();
}

} // namespace kestrova
