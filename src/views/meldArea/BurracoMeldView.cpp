/*
 * Stacks a meld's cards in a column that gets tighter as it grows, and opens it at full spacing
 * while the pointer rests on it. The column is built anew from the model whenever its cards or the
 * deck settings change. The full one is a temporary child on top of it.
 */
#include "views/meldArea/BurracoMeldView.h"

#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "models/TableModel.h"
#include "platform/input/PointerEvent.h"
#include "views/components/CardView.h"
#include "views/table/TableFacts.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr double MAX_HEIGHT = 212;
/// A longer column keeps the step at which each card still shows its rank, while it ends above the area's hint. A
/// tile's number stands lower than a card's index.
constexpr double READABLE_CARD_STEP = 22;
constexpr double READABLE_TILE_STEP = 33;
constexpr double READABLE_HEIGHT = 358;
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
        // The base constructor has registered the click already, so it is taken back for a meld
        // that isn't the user's.
        listeners.remove({.type = PointerEvent::CLICK});
        buttonMode = false;
    }
    listeners.add([this] { _hoverTimer = after(HOVER_TIME, [this] { showFullMeld(); }); }, *this,
                  PointerEvent::MOUSE_OVER);
    listeners.add({this, &BurracoMeldView::hideFullMeld}, *this, PointerEvent::MOUSE_OUT);
    listeners.add({this, &BurracoMeldView::rearrangeMeldCards}, *Manager::M().tableModel, Consts::DECK_SETTINGS_UPDATE);
}

bool BurracoMeldView::isOwn() const {
    // A seat id of 0 never counts as the user's, even if the meld's owner seat is 0 too.
    const int userSeat = Manager::C().tableController->userSeatId();
    return userSeat != 0 && userSeat == meld()->ownerSeat;
}

double BurracoMeldView::cardStep() const {
    // At least 1, since a single card would lead to a division by zero.
    const int spaces = std::max(meld()->size() - 1, 1);
    const double squeezed = (MAX_HEIGHT - Consts::CARD_HEIGHT_SMALL) / spaces;
    const double readable = std::min(TableFacts::tilesInUse() ? READABLE_TILE_STEP : READABLE_CARD_STEP,
                                     (READABLE_HEIGHT - Consts::CARD_HEIGHT_SMALL) / spaces);
    // The larger of the two steps wins, up to the normal spread. If a small card were 92 high, 13
    // cards would have 12 spaces: squeezed is 120 / 12 = 10, readable is min(22, 266 / 12) = 22,
    // so the step is 22.
    return std::min(Consts::CARD_SPREAD_BURRACO_MELD, std::max(squeezed, readable));
}

void BurracoMeldView::rearrangeMeldCards() {
    // This also drops the view that addCard() has just attached, and a full meld that is open; the
    // loop makes the column's cards again.
    removeChildren();
    const double step = cardStep();
    for (int place = 0; const Ref<CardModel>& card : meld()->cards)
        attachMeldCard(card)->setY(place++ * step);
}

void BurracoMeldView::showFullMeld() {
    const auto fullMeld = add<Container>();
    fullMeld->name = FULL_MELD;
    // The opened column takes no pointer events, so it can't come between the pointer and the
    // meld.
    fullMeld->mouseEnabled = fullMeld->mouseChildren = false;
    for (int place = 0; const Ref<CardModel>& card : meld()->cards)
        fullMeld->add<CardView>(card->cardStr, Consts::MELD_CARD_TYPE)
            ->setY(place++ * Consts::CARD_SPREAD_BURRACO_MELD);
}

void BurracoMeldView::hideFullMeld() {
    // The pointer may leave before the time is up; then there is only a timer to stop and no full
    // meld to find.
    _hoverTimer.cancel();
    if (const Ref<DisplayObject> fullMeld = find(FULL_MELD))
        fullMeld->removeFromParent();
}

} // namespace kestrova
