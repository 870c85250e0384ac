/*
 * Boils down where a round's cards are to text, once from the dealer's round, once from the
 * client's models and once from what its views show. The three functions share their keys and
 * their spelling, with cards sorted wherever order carries no meaning, so that values can be
 * compared as plain strings. The dealer's map is filled in the same way for whatever game is
 * played. The other two leave out what the game or a seat does not offer, so a comparison has to
 * start from their keys.
 */
#include "endToEnd/TableState.h"

#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/MeldAreaModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"
#include "support/ClientDriver.h"
#include "views/meldArea/MeldAreaView.h"
#include "views/meldArea/MeldView.h"
#include "views/midCards/MidCardsView.h"
#include "views/table/ActivePlayerHandView.h"
#include "views/table/OpponentHandview.h"
#include "views/table/SeatView.h"
#include "views/table/TableView.h"

#include <algorithm>

namespace kestrova {
namespace {

// Hands with the same cards give the same string whatever their order; duplicates are kept.
std::string sorted(std::string_view cards) {
    std::vector<std::string> codes = CardCode::split(cards);
    std::ranges::sort(codes);
    return Str::separated(codes, "");
}

/// The order within a set means nothing.
std::string describeMeld(int id, std::string_view type, std::string_view cards) {
    // The trailing space parts one meld from the next when entries are appended. Any meld but a
    // set keeps its order, so cards shown in the wrong places make a difference.
    return Str::of(id) + ':' + (type == Consts::MELD_TYPE_SET ? sorted(cards) : std::string{cards}) + ' ';
}

std::string ofSeat(const char* fact, int seat) {
    return fact + (" of seat " + Str::of(seat));
}

/// In reading order, and of cards in one place from the bottom to the top.
std::string cardsShownIn(const Container& holder) {
    CardViews views = cardViewsIn(holder);
    // A card at y 0, x 30 comes before one at y 20, x 0. The sort must be stable, or cards at the
    // same point could swap and lose their stacking order.
    std::ranges::stable_sort(views, {}, [](const auto& view) { return std::pair{view->y(), view->x()}; });
    std::string codes;
    for (const Ref<CardView>& view : views)
        codes += view->shown() ? view->cardStr : "";
    return codes;
}

// A card that is in the hand's view but that the driver cannot reach is left out, and so shows up
// as a difference from the dealer's hand.
void readHand(const ClientDriver& client, TableState& state) {
    std::string withinReach;
    for (const Ref<CardView>& view : Manager::C().tableController->handView()->cardViews())
        withinReach += client.reach(*view) ? view->cardStr : "";
    state["hand"] = sorted(withinReach);
}

void readMiddle(const ClientDriver& client, TableState& state) {
    const TableView& table = *Manager::V().tableView;
    // Creates the fact even when no meld lies on the table. The reference stays valid while
    // further facts are added, since a std::map does not move its elements.
    std::string& melds = state["melds"];
    for (const Ref<DisplayObject>& child : table.meldAreaView->meldPlaceHolder->children()) {
        const auto view = child->ref<MeldView>();
        // Number and type come from the model behind the view, only the cards from the screen.
        // Melds are not sorted, so the views must stand in the dealer's order.
        melds += describeMeld(view->meld()->meldID, view->meld()->meldType, cardsShownIn(*view));
    }
    const CardViews pile = cardViewsIn(*table.midCardsView->discardCardPlaceHolder);
    state["top of the pile"] = pile.empty() ? "" : pile.back()->cardStr;

    const int game = Manager::M().tableModel->gameId;
    if (game == Consts::GAME_ID_GIN || game == Consts::GAME_ID_OKLAHOMA)
        state["knock card"] = cardsShownIn(*client.get<Container>("knockPlaceHolder"));
    if (game == Consts::GAME_ID_BURRACO || game == Consts::GAME_ID_CANASTA)
        state["stock"] = client.text("cardsCounter.txtTiles");
    // Adds up two yes-or-no answers: the lower one shown without the upper gives "1".
    if (game == Consts::GAME_ID_BURRACO)
        state["side stocks"] = Str::of(client.shows("sideStock.lower") + client.shows("sideStock.upper"));
}

void readSeat(int seat, TableState& state) {
    const SeatView& view = *Manager::V().tableView->getSeatViewById(seat);
    const Ref<TextField> count = view.mc->label("playerDataPanel.cards_number_txt");
    // A hidden counter gives an empty string, which no count from the dealer equals.
    state[ofSeat("cards", seat)] = count->shown() ? count->shownText() : "";
    state[ofSeat("red threes", seat)] = sorted(cardsShownIn(*view.canastaRedThree));
    // Children of another type yield null and are passed over. A seat without such a child, or a
    // tile deck, gets no "backs" fact at all.
    for (const Ref<DisplayObject>& child : view.children())
        if (const auto backs = child->ref<OpponentHandview>();
            backs && Manager::M().tableModel->userCradsTypeSelection() != Consts::TILES_DECK)
            state[ofSeat("backs", seat)] = Str::of(CardCode::count(cardsShownIn(*backs)));
}

} // namespace

// Needs a round in progress or just played, since the pointer is followed unchecked, and a user
// who has a seat in it, or at() throws.
TableState stateOfDealer(const host::Dealer& dealer) {
    const host::Round& round = *dealer.round();
    TableState state{{"hand", sorted(round.players.at(dealer.userSeat()).hand)},
                     {"melds", ""},
                     {"top of the pile", CardCode::last(round.pile)},
                     {"knock card", round.knockCard},
                     {"stock", Str::of(round.stockSize())},
                     {"side stocks", Str::of(round.sideStocks.size())}};
    for (const host::LaidMeld& meld : round.melds)
        state["melds"] += describeMeld(meld.id, meld.type, meld.cards);
    for (const auto& [seat, player] : round.players) {
        // One count serves both facts: an opponent's hand should show as many backs as its counter
        // says.
        state[ofSeat("cards", seat)] = state[ofSeat("backs", seat)] = Str::of(CardCode::count(player.hand));
        state[ofSeat("red threes", seat)] = sorted(player.redThrees);
    }
    return state;
}

TableState stateInModels() {
    const MidCardsModel& middle = *Manager::M().midCardsModel;
    TableState state{{"hand", sorted(codesOf(Manager::M().activePlayerModel->hand->cards))},
                     {"melds", ""},
                     {"top of the pile", CardCode::last(codesOf(middle.discardPileArray))},
                     {"knock card", middle.knockCard() ? middle.knockCard()->cardStr : ""},
                     {"stock", Str::of(middle.stockSize())}};
    // In other games the key stays away, and the side stocks go uncompared.
    if (Manager::M().tableModel->gameId == Consts::GAME_ID_BURRACO)
        state["side stocks"] = Str::of(middle.burracoSideStock());
    for (const Ref<MeldModel>& meld : Manager::M().meldAraeModel->melds)
        state["melds"] += describeMeld(meld->meldID, meld->meldType, codesOf(meld->cards));
    for (const Ref<SeatModel>& seat : Manager::M().tableModel->seats())
        if (seat->player())
            state[ofSeat("cards", seat->seatId)] = Str::of(seat->player()->numberOfCards());
    return state;
}

TableState stateOnScreen(const ClientDriver& client) {
    TableState state;
    readHand(client, state);
    readMiddle(client, state);
    // The model says which seats are taken; what is noted about them comes from their views.
    for (const Ref<SeatModel>& seat : Manager::M().tableModel->seats())
        if (seat->player())
            readSeat(seat->seatId, state);
    return state;
}

} // namespace kestrova
