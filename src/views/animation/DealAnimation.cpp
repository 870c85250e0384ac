/*
 * Deals a round by scheduling every flight in the constructor, each with its own delay.
 * `_cardsInFlight` counts them up there and `land` counts them down, calling back at zero. Landed
 * cards of the user are replaced by card backs in a holder on the animation layer; those of the
 * other players just disappear. Because the flights' callbacks hold `this`, the object has to live
 * until the last landing or until the flights are stopped.
 */
#include "views/animation/DealAnimation.h"

#include "controllers/SoundController.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/TableModel.h"
#include "views/animation/TablePlaces.h"
#include "views/components/CardView.h"
#include "views/table/TableFacts.h"

#include <cmath>

namespace kestrova {

using namespace Consts;

namespace {

// Shorter than the flight time, so the next card leaves before the one ahead has landed.
constexpr Millis CADENCE = 150ms;
constexpr Millis FLIGHT_TIME = 200ms;

void playDealSound() {
    Manager::C().soundController->playFx("CardDeal");
}

// Finds the seat's container by name, or makes it on first use, so repeated calls share one.
Ref<Container> holderAt(const std::string& dir) {
    Container& layer = *Manager::V().animLayer;
    auto holder = layer.find<Container>(dir);
    if (!holder) {
        holder = layer.add<Container>();
        holder->name = dir;
    }
    return holder;
}

Point truncated(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

} // namespace

DealAnimation::DealAnimation(const std::vector<RoundPlayer>& players, int cardsPerPlayer, CardFlights& flights,
                             Callback callback)
    : _cardsPerPlayer(cardsPerPlayer), _callback(std::move(callback)) {
    const TableController& table = *Manager::C().tableController;
    playDealSound();
    // The holders are made before any card flies, which puts them beneath the flying cards.
    for (const RoundPlayer& player : players)
        holderAt(table.getSeatByID(player.newSeat)->dir);

    // From the last card to the first, so that the next one to leave always lies on top.
    const int playerCount = static_cast<int>(players.size());
    for (int dealt = cardsPerPlayer - 1; dealt >= 0; --dealt) {
        // Turns run down from (cards + 1) × players to players + 1. For 2 players and 3 cards they
        // go from 8 to 3, so delays go from 1200 ms to 450 ms. Within a round, the last player in
        // the list is served first.
        int turn = (dealt + 2) * playerCount;
        for (const RoundPlayer& player : players) {
            // Counted down before the check below, so a player who is not dealt in still takes up
            // a beat and the others keep their times.
            const Millis delay = turn-- * CADENCE;
            if (!player.dealtIn())
                continue;
            const bool forUser = player.newSeat == table.userSeatId();
            const Point anchor = truncated(TablePlaces::hand(table.getSeatByID(player.newSeat)->dir));
            // Only the user's cards are spread out; another player's cards all fly to one point.
            const Point place = forUser ? truncated(anchor + placeInUserHand(dealt)) : anchor;
            ++_cardsInFlight;
            flights.fly({.from = TablePlaces::stock(), .to = place, .delay = delay, .duration = FLIGHT_TIME},
                        [this, forUser, place] { land(forUser, place); });
        }
    }
    // Without flights no landing would ever call back. The timer keeps the callback out of the
    // constructor, and stopping the flights cancels it too.
    if (_cardsInFlight == 0)
        flights.keep(after(0ms, _callback));
}

Point DealAnimation::placeInUserHand(int dealt) const {
    if (TableFacts::tilesInUse()) {
        const bool firstRow = dealt < TILES_PER_ROW;
        // The second row starts again at column 0, with the tile numbered TILES_PER_ROW.
        const int column = firstRow ? dealt : dealt - TILES_PER_ROW;
        return {TILES_HAND_X_POSITION + column * TILE_WIDTH, firstRow ? 0 : HAND_TILES_SECOND_ROW};
    }
    const int gaps = _cardsPerPlayer - 1;
    const double spread = TablePlaces::handSpacing(_cardsPerPlayer);
    // Centres the row on the anchor: for 3 cards, 2 * dealt - gaps gives -2, 0 and 2, so the
    // middles lie at -spread, 0 and spread. Half a card's width less turns a middle into a left
    // edge.
    return {((2 * dealt - gaps) * spread - CARD_WIDTH) / 2, HAND_CARDS_SECOND_ROW};
}

void DealAnimation::land(bool inUserHand, Point place) {
    playDealSound();
    // `place` is in the layer's coordinates and fits here because the holder is left at its
    // origin.
    if (inUserHand)
        holderAt(DIR_BOTTOM)->add<CardView>(CardCode::BACK, HAND_CARD_TYPE)->setPosition(place);
    // Cards of all seats count, so the callback waits for the last one in the air, whoever it
    // belongs to.
    if (--_cardsInFlight == 0)
        _callback();
}

} // namespace kestrova
