#include "views/table/OpponentHandview.h"

#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/TableModel.h"
#include "views/animation/TablePlaces.h"
#include "views/components/CardView.h"
#include "views/table/SeatView.h"
#include "views/table/TableFacts.h"
#include "views/table/TableView.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr double CARD_STEP = 40;
/// The longest row at the top, which lies between the seat's plate and the table's plaque, and at the bottom.
constexpr double TOP_ROW_LENGTH = 400;
constexpr double BOTTOM_ROW_LENGTH = 1900;
/// The room under the plate of a seat at the side, and the largest scale of the row there.
constexpr double SIDE_ROW_LENGTH = 250;
constexpr double SIDE_SCALE = 0.48;
/// At the bottom only the top edge of the row is on the screen.
constexpr double BOTTOM_ROW_Y = Consts::CARD_HEIGHT - Consts::CARD_HEIGHT_SMALL;
/// Two decks with their jokers: no hand is larger, whatever the server says.
constexpr int MAX_CARDS = 108;

} // namespace

OpponentHandview::OpponentHandview(Ref<SeatModel> seat)
    : HandView(seat), _seat(std::move(seat)), _player(_seat->player()) {
    mouseEnabled = mouseChildren = false;
    const Listener redraw{this, &OpponentHandview::showHand};
    listeners.add(redraw, Manager::dispatcher(), "B2");
    listeners.add(redraw, *_player, Consts::PLAYER_NUM_CARDS_UPDATE);
    listeners.add(redraw, *Manager::M().tableModel, Consts::DECK_SETTINGS_UPDATE);
}

void OpponentHandview::showHand() {
    const int count = TableFacts::tilesInUse() ? 0 : std::clamp(_player->numberOfCards(), 0, MAX_CARDS);
    while (numChildren() > count)
        removeChildAt(numChildren() - 1);
    while (numChildren() < count) {
        const Point place{numChildren() * CARD_STEP, _seat->dir == Consts::DIR_BOTTOM ? BOTTOM_ROW_Y : 0};
        add<CardView>(CardCode::BACK, Consts::MID_CARD_TYPE)->setPosition(place);
    }
    if (_seat->dir == Consts::DIR_LEFT || _seat->dir == Consts::DIR_RIGHT)
        fitUnderPlate();
    else
        centerOnAnchor();
}

void OpponentHandview::centerOnAnchor() {
    const int count = numChildren();
    const double length = _seat->dir == Consts::DIR_TOP ? TOP_ROW_LENGTH : BOTTOM_ROW_LENGTH;
    // A long hand closes up rather than run into what stands beside it.
    const double step =
        count > 1 ? std::min(CARD_STEP, (length - children().front()->width()) / (count - 1)) : CARD_STEP;
    for (int place = 0; const Ref<DisplayObject>& card : children())
        card->setX(place++ * step);
    const Point anchor = TablePlaces::hand(_seat->dir);
    setPosition({anchor.x - count * step / 2, anchor.y});
}

void OpponentHandview::fitUnderPlate() {
    const Point anchor = TablePlaces::hand(_seat->dir);
    if (children().empty())
        return setPosition(anchor);
    // The plates at the sides stand upright over the anchor, so the row shrinks into the room beneath, around the
    // middle of a card that lands on the anchor.
    const Rect row = localBounds();
    const double scale = std::min(SIDE_SCALE, SIDE_ROW_LENGTH / row.width);
    setScale(scale);
    setPosition(anchor + children().front()->localBounds().center() -
                Point{row.width * scale / 2, row.height * scale / 2});
}

void OpponentHandview::drawRedThreeReplacment() {
    const std::vector<std::string> redThrees = CardCode::split(_player->redThree);
    forEachRedThree(CardCode::count(_player->redThree),
                    [this, redThrees](int number) { replaceRedThree(redThrees[number]); });
}

void OpponentHandview::replaceRedThree(const std::string& redThree) {
    _player->setNumberOfCards(std::clamp(_player->numberOfCards(), 1, MAX_CARDS) - 1);
    flyReplacement(TablePlaces::hand(_seat->dir), [this, redThree] {
        _player->setNumberOfCards(std::min(_player->numberOfCards(), MAX_CARDS) + 1);
        Manager::V().tableView->seatsMap.at(_seat->dir)->addRedThree(redThree);
    });
}

} // namespace kestrova
