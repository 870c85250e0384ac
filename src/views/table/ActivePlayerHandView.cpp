/*
 * Lays out the user's hand, as a spread of cards or on a grid of tiles, and lets the user select
 * and move cards in it. Model events attach or detach card views, and both paths end in
 * reArrangeCards, which picks the layout by the deck in use. A press stores the card in `_dragged`
 * and its place in `_dragStart`; stage events then drive the drag until endDrag clears it. Child
 * order is the layout of a spread, whereas a tile's cell is read back from its position, so
 * reordering children moves cards but not tiles.
 */
#include "views/table/ActivePlayerHandView.h"

#include "controllers/DragAndDropTableController.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/TableModel.h"
#include "platform/display/Stage.h"
#include "views/animation/GlowPulse.h"
#include "views/animation/TablePlaces.h"
#include "views/table/SeatBottomView.h"
#include "views/table/TableFacts.h"
#include "views/table/TableView.h"

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

/// A press that moves the card less than this is a tap; and less than this, a long press that was held still.
constexpr double TAP_TOLERANCE = 25;
constexpr double HOLD_TOLERANCE = 12;
/// A card that is let go below this rests on the lower line.
constexpr double LOWER_LINE_FROM = 25;

} // namespace

ActivePlayerHandView::ActivePlayerHandView(Ref<HandModel> hand) : HandView(hand), _hand(std::move(hand)) {
    listeners.add({this, &ActivePlayerHandView::addCard}, *_hand, Consts::ADD_CARD_TO_HAND);
    listeners.add({this, &ActivePlayerHandView::removeCard}, *_hand, Consts::REMOVE_CARD_FROM_HAND);
    listeners.add({this, &ActivePlayerHandView::onPress}, *this, PointerEvent::MOUSE_DOWN);
    listeners.add({this, &ActivePlayerHandView::onDeckSettingsChange}, *Manager::M().tableModel,
                  Consts::DECK_SETTINGS_UPDATE);
}

void ActivePlayerHandView::onCreated() {
    Manager::C().dragAndDropTableController->setPlayerHand(ref<ActivePlayerHandView>());
}

void ActivePlayerHandView::onRemoved() {
    // The drag listeners sit on the stage, which does not go with this view, so they must be
    // dropped here.
    endDrag();
    stopGlow();
    HandView::onRemoved();
}

// The cards

void ActivePlayerHandView::showHand() {
    // Cards that a drag has lifted out must come back first, or the loop below would miss them and
    // the hand would show them twice.
    gatherCards();
    for (const Ref<CardView>& view : cardViews())
        detachCard(view);
    for (const Ref<CardModel>& card : _hand->cards)
        attachCard(card);
}

void ActivePlayerHandView::addCard(const ChangeEvent& event) {
    gatherCards();
    attachCard(event.newAs<Ref<CardModel>>());
}

void ActivePlayerHandView::removeCard(const ChangeEvent& event) {
    gatherCards();
    if (const Ref<CardView> view = findCardView(event.newAs<std::string>()))
        detachCard(view);
}

void ActivePlayerHandView::gatherCards() {
    Manager::C().dragAndDropTableController->clear();
}

void ActivePlayerHandView::attachCard(const Ref<CardModel>& card) {
    const auto view = make<CardView>(card, Consts::HAND_CARD_TYPE);
    if (TableFacts::tilesInUse()) {
        // The stand is sized for the new tile before a cell is sought, as the present one may be
        // full. The tile is not a child yet, so tileCells leaves it out.
        fitGrid(numChildren() + 1);
        placeTile(*view, _grid.nearestCell(findEmptyTileLocation()));
    } else {
        view->setY(card->yPos);
    }
    addChild(view);
    reArrangeCards(Consts::REARRANGE_HAND_REFRESH_HAND);
    dispatchEvent(ChangeEvent{CARD_VIEW_ADDED, view});
}

void ActivePlayerHandView::detachCard(const Ref<CardView>& view) {
    // The drag ends while the card is still a child, because onMove and onRelease look up its
    // index.
    if (view == _dragged)
        endDrag();
    removeChild(*view);
    reArrangeCards(Consts::REARRANGE_HAND_REFRESH_HAND);
    dispatchEvent(ChangeEvent{CARD_VIEW_REMOVED, view});
}

Ref<CardView> ActivePlayerHandView::findCardView(std::string_view code) const {
    CardViews equal = cardViews();
    std::erase_if(equal, [&](const auto& view) { return view->cardStr != code; });
    if (equal.empty())
        return nullptr;
    // Jokers come in fours, so the selected one may be neither the first nor the second.
    const auto selected = std::ranges::find_if(equal, [](const auto& view) { return isCardSelected(*view); });
    return selected != equal.end() ? *selected : equal[equal.size() > 1 ? 1 : 0];
}

// Selection

Cards ActivePlayerHandView::getSelectedCards() const {
    Cards cards;
    for (const Ref<CardView>& view : getSelectedCardsViews())
        cards.push_back(make<CardModel>(view->cardStr));
    return cards;
}

CardViews ActivePlayerHandView::getSelectedCardsViews() const {
    CardViews selected = cardViews();
    std::erase_if(selected, [](const auto& view) { return !isCardSelected(*view); });
    return selected;
}

bool ActivePlayerHandView::isCardSelected(const DisplayObject& card) {
    // The dark tint is the only record of a selection, so giving a card another colour transform
    // also deselects it.
    return card.colorTransform() == Consts::COLOR_TRANSFORM_DARKEN;
}

void ActivePlayerHandView::toggleCardSelected(DisplayObject& card) {
    card.setColorTransform(isCardSelected(card) ? Consts::COLOR_TRANSFORM_LIGHTEN : Consts::COLOR_TRANSFORM_DARKEN);
}

// Layout

void ActivePlayerHandView::reArrangeCards(int mode) {
    TableFacts::tilesInUse() ? arrangeTiles(mode) : spreadCards(mode);
}

void ActivePlayerHandView::spreadCards(int mode) {
    const int gaps = std::max(numChildren() - 1, 0);
    const double spacing = TablePlaces::handSpacing(numChildren());
    for (int index = 0; const Ref<DisplayObject>& card : children()) {
        if (mode == Consts::REARRANGE_HAND_SWITCH_TILES_TO_CARDS) {
            card->setY(0);
            card->setScale(1);
        }
        // The dragged card keeps its x under the finger but still takes up an index, so its gap
        // stays open until the drop.
        if (card != _dragged || mode == Consts::REARRANGE_HAND_DRAG_CARD_END)
            card->setX(index * spacing);
        ++index;
    }
    // Centres the row on the origin: 5 cards at a spacing of 40 span 160 plus one card width, and
    // the hand moves left by half of that.
    setPosition({-(gaps * spacing + Consts::CARD_WIDTH) / 2, 0});
}

void ActivePlayerHandView::arrangeTiles(int mode) {
    const CardViews tiles = cardViews();
    if (mode == Consts::REARRANGE_HAND_SWITCH_CARDS_TO_TILES) {
        setCenterPoint();
        _grid = TileGrid{numChildren()};
        for (int number = 0; const Ref<CardView>& tile : tiles)
            placeTile(*tile, _grid.cell(number++));
    } else if (mode == Consts::REARRANGE_HAND_DRAG_CARD_END && _dragged) {
        // Cells and tiles share their indexes, as both follow child order. The dropped tile claims
        // the cell nearest to its present position, and pushAside works on the list before any
        // tile is placed.
        TileGrid::Cells cells = tileCells();
        const auto dropped = static_cast<std::size_t>(getChildIndex(*_dragged));
        cells[dropped] = _grid.nearestCell(_dragged->position());
        _grid.pushAside(cells, dropped);
        for (std::size_t index = 0; index < tiles.size(); ++index)
            placeTile(*tiles[index], cells[index]);
    } else {
        fitGrid(numChildren());
    }
}

void ActivePlayerHandView::fitGrid(int tileCount) {
    const CardViews tiles = cardViews();
    // The cells are read while `_grid` is still the former grid, on which the tiles were placed.
    TileGrid::Cells cells = tileCells();
    const TileGrid former = std::exchange(_grid, TileGrid{tileCount});
    // When the scale drops, number 7 on the former grid becomes number 7 on the new one. Otherwise
    // a tile keeps its cell unless the new grid lacks it. `value()` throws when no cell is free,
    // so `tileCount` must not be less than the number of children.
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        // A stand that grows keeps the reading order, so that a sorted hand comes out sorted.
        if (_grid.tileScale() < former.tileScale())
            cells[index] = _grid.cell(former.numberOf(cells[index]));
        else if (!_grid.contains(cells[index]))
            cells[index] = _grid.firstFreeCell(cells).value();
        // tileCells reads the dragged tile's cell from `_dragStart`, so that point has to move
        // onto the new grid.
        if (tiles[index] == _dragged)
            _dragStart = _grid.positionOf(cells[index]);
        placeTile(*tiles[index], cells[index]);
    }
}

TileGrid::Cells ActivePlayerHandView::tileCells() const {
    TileGrid::Cells cells;
    for (const Ref<DisplayObject>& tile : children())
        cells.push_back(_grid.nearestCell(tile == _dragged ? _dragStart : tile->position()));
    return cells;
}

void ActivePlayerHandView::placeTile(CardView& tile, TileGrid::Cell cell) const {
    tile.setPosition(_grid.positionOf(cell));
    tile.setScale(_grid.tileScale());
}

Point ActivePlayerHandView::findEmptyTileLocation() const {
    const std::optional<TileGrid::Cell> cell = _grid.firstFreeCell(tileCells());
    return cell ? _grid.positionOf(*cell) : Point{};
}

void ActivePlayerHandView::onDeckSettingsChange(const ChangeEvent& event) {
    endDrag();
    // reArrangeCards goes by the deck in use, and each switch mode is handled only by the layout
    // it leads to, so the new deck must be in force before this event.
    if (event.oldAs<int>() == Consts::TILES_DECK)
        reArrangeCards(Consts::REARRANGE_HAND_SWITCH_TILES_TO_CARDS);
    else if (event.newAs<int>() == Consts::TILES_DECK)
        reArrangeCards(Consts::REARRANGE_HAND_SWITCH_CARDS_TO_TILES);
    else
        reArrangeCards(Consts::REARRANGE_HAND_REFRESH_HAND);
}

// Dragging within the hand

void ActivePlayerHandView::onPress(const PointerEvent& event) {
    const Ref<CardView> card = event.targetAs<CardView>();
    if (!card || _dragged)
        return;
    // A card that is still flying back from the table must be in its place before it is moved again.
    gatherCards();
    _dragged = card;
    _dragStart = card->position();
    // Taking the last place draws a tile above the others without changing its cell. In a spread,
    // child order is the layout, so it stays as it is and onMove swaps the card past its
    // neighbours.
    if (TableFacts::tilesInUse())
        swapChildrenAt(getChildIndex(*card), numChildren() - 1);
    else
        _dragListeners.add({this, &ActivePlayerHandView::onMove}, Manager::stage(), PointerEvent::MOUSE_MOVE);
    _dragListeners.add({this, &ActivePlayerHandView::onRelease}, Manager::stage(), PointerEvent::MOUSE_UP);
    card->startDrag(dragArea());
}

Rect ActivePlayerHandView::dragArea() const {
    if (!TableFacts::tilesInUse())
        return {-Consts::CARD_WIDTH / 2, 0, width(), Consts::CARD_HEIGHT / 4};
    const Rect stand = parent()->child("kubStand")->getBounds(*this);
    const Point firstCell = _grid.positionOf({});
    return {firstCell.x, stand.y + firstCell.y, stand.width - Consts::TILE_WIDTH * _grid.tileScale(),
            stand.height - Consts::HAND_TILES_SECOND_ROW};
}

void ActivePlayerHandView::onMove() {
    for (const int side : {-1, 1}) {
        const int index = getChildIndex(*_dragged);
        const Ref<DisplayObject> neighbour = getChildAt(index + side);
        // With the card at 130, a right neighbour at 120 gives 10 * 1 > 0 and is passed, while a
        // left one at 100 gives 30 * -1 and stays. The null test covers the ends of the row.
        if (neighbour && (_dragged->x() - neighbour->x()) * side > 0) {
            swapChildrenAt(index, index + side);
            reArrangeCards(Consts::REARRANGE_HAND_CARD_DRAGGING);
        }
    }
}

void ActivePlayerHandView::onRelease() {
    // The order counts: the tap test needs the position before it is snapped to a line, and the
    // final layout needs `_dragged`, which endDrag clears.
    toggleIfStill(TAP_TOLERANCE);
    if (!TableFacts::tilesInUse())
        _dragged->setY(_dragged->y() > LOWER_LINE_FROM ? Consts::HAND_CARDS_SECOND_ROW : 0);
    reArrangeCards(Consts::REARRANGE_HAND_DRAG_CARD_END);
    endDrag();
}

void ActivePlayerHandView::cancelDrag() {
    if (!_dragged)
        return;
    toggleIfStill(HOLD_TOLERANCE);
    endDrag();
}

void ActivePlayerHandView::toggleIfStill(double tolerance) {
    const Point moved = _dragged->position() - _dragStart;
    // Both axes must stay below the tolerance: a move of (20, 5) passes at 25 but fails at 12.
    if (std::abs(moved.x) < tolerance && std::abs(moved.y) < tolerance)
        toggleCardSelected(*_dragged);
}

void ActivePlayerHandView::endDrag() {
    // `_dragged` is null before stopDrag runs. Without a drag there is no card to stop, so callers
    // need not check first.
    if (const Ref<CardView> card = std::exchange(_dragged, nullptr))
        card->stopDrag();
    _dragListeners.remove();
}

// The turn glow and the red threes

void ActivePlayerHandView::showHandGlow(DisplayObject& target) {
    if (_hand->cards.empty())
        return;
    // Must come before `_glowing` is replaced, or the former target would keep its glow.
    stopGlow();
    _glowing = target.ref();
    _glow = pulseGlow(target);
}

void ActivePlayerHandView::stopGlow() {
    _glow.cancel();
    if (const Ref<DisplayObject> target = _glowing.lock())
        target->setGlow({});
}

void ActivePlayerHandView::drawRedThreeReplacment() {
    const ActivePlayerModel& user = *Manager::M().activePlayerModel;
    const std::vector<std::string> redThrees = CardCode::split(user.redThree);
    const std::vector<std::string> replacements = CardCode::split(user.redThreeReplacments);
    // With 3 threes and 2 replacements only 2 steps run. The lists are captured by value because
    // the steps run after this method has returned.
    forEachRedThree(
        static_cast<int>(std::min(redThrees.size(), replacements.size())),
        [this, redThrees, replacements](int number) { replaceRedThree(redThrees[number], replacements[number]); });
}

void ActivePlayerHandView::replaceRedThree(const std::string& redThree, const std::string& replacement) {
    const Ref<ActivePlayerModel> user = Manager::M().activePlayerModel;
    _hand->removeCardForGood(redThree);
    // The floor keeps the count from going below zero: 11 becomes 10, and 0 stays 0.
    user->setNumberOfCards(std::max(user->numberOfCards(), 1) - 1);
    flyReplacement(TablePlaces::userHand(), [user, redThree, replacement] {
        // The first turn may be under way, and a new undo snapshot would take in its staged melds.
        user->hand->addCardForGood(replacement);
        user->setNumberOfCards(Number::integer(user->numberOfCards() + 1.0));
        Manager::V().tableView->bottomSeat()->addRedThree(redThree);
    });
}

} // namespace kestrova
