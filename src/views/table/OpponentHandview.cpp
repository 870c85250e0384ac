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
constexpr double MAX_SCALE = 0.48;
constexpr double TOP_ROOM = 390;
constexpr double SIDE_ROOM = 250;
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
    centerOnAnchor();
}

void OpponentHandview::centerOnAnchor() {
    const Point anchor = TablePlaces::hand(_seat->dir);
    if (_seat->dir == Consts::DIR_BOTTOM || children().empty())
        return setPosition({anchor.x - numChildren() * CARD_STEP / 2, anchor.y});

    // The row shrinks to the room beside the seat's plate, around the middle of a card that lands on the anchor.
    const Rect row = localBounds();
    const double room = _seat->dir == Consts::DIR_TOP ? TOP_ROOM : SIDE_ROOM;
    const double scale = std::min(MAX_SCALE, room / row.width);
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
