/*
 * Turns places on the table into points for flights. Piles are found by converting the origin of
 * an anchor through global coordinates, hands by a look-up in the table model, and the user's next
 * card from the size of the hand or from an empty tile location.
 */
#include "views/animation/TablePlaces.h"

#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/TableModel.h"
#include "platform/display/Clip.h"
#include "views/midCards/MidCardsView.h"
#include "views/table/ActivePlayerHandView.h"
#include "views/table/TableFacts.h"
#include "views/table/TableView.h"

namespace kestrova::TablePlaces {
namespace {

// The stock's placeholder stands in for a child that the clip lacks, so it must exist.
Point ofMidCards(std::string_view child) {
    const auto& clip = Manager::V().tableView->midCardsView->mc;
    const auto anchor = clip->find(child);
    return of(anchor ? *anchor : *clip->child("stockPlaceHolder"));
}

} // namespace

Point of(const DisplayObject& object) {
    return Manager::V().animLayer->globalToLocal(object.localToGlobal({}));
}

Point stock() {
    return ofMidCards("stockPlaceHolder");
}

Point discardPile() {
    return ofMidCards("cardPlaceHolder");
}

Point sideStock() {
    return ofMidCards("sideStock");
}

Point hand(std::string_view dir) {
    const auto& positions = Manager::M().tableModel->handsPositions;
    const auto found = positions.find(dir);
    return found == positions.end() ? Point{} : found->second;
}

// With 11 cards, ten gaps share what one card's width leaves of the screen. The max avoids a
// division by zero for a single card.
double handSpacing(int cardCount) {
    return std::min(Consts::CARD_SPREAD_HAND, (Consts::APP_WIDTH - Consts::CARD_WIDTH) / std::max(cardCount - 1, 1));
}

Point userHand() {
    const Point anchor = hand(Consts::DIR_BOTTOM);
    const auto view = Manager::C().tableController->handView();
    if (view && TableFacts::tilesInUse())
        return anchor + view->findEmptyTileLocation();
    // A long hand is squeezed onto the screen, so its end is never further out than this.
    constexpr double furthest = Consts::APP_WIDTH / 2 - Consts::CARD_SPREAD_HAND;
    // The spread is centred on the anchor, so after ten cards the next lands five spacings to its
    // right.
    const double halfSpread = Manager::M().activePlayerModel->numberOfCards() * Consts::CARD_SPREAD_HAND / 2;
    return anchor + Point{std::min(halfSpread, furthest), 0};
}

} // namespace kestrova::TablePlaces
