/*
 * Plays back draws, pickups, discards and side-stock moves as timed card flights. The landing
 * callbacks share the echo, which holds the table's queue while cards are in the air. Landings
 * change the stock, the hands and the card counts, and one of them calls `endPlayerCommand`, which
 * lets the next message run. Cards picked up leave the pile before they fly, whereas a drawn card
 * is taken off the stock count when it lands.
 */
#include "commands/table/CardEchoes.h"

#include "commands/table/MoveEcho.h"
#include "commands/table/ServerInput.h"
#include "controllers/MidCardsController.h"
#include "controllers/SeatController.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/MeldAreaModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"
#include "views/animation/TablePlaces.h"
#include "views/table/ActivePlayerHandView.h"
#include "views/table/SeatBottomView.h"
#include "views/table/TableFacts.h"
#include "views/table/TableView.h"
#include "views/windows/MessageWindow.h"
#include "views/windows/MessageWindowsManager.h"

namespace kestrova::CardEchoes {

using namespace Consts;
using TableFacts::playing;

namespace {

constexpr Millis CARD_INTERVAL = 200ms;
/// Lets a red three be laid down before the card after its replacement arrives.
constexpr Millis REPLACEMENT_PAUSE = 1s;
constexpr Millis RED_THREE_IN_HAND = 500ms;
constexpr int SIDE_STOCK_CARDS = 11;
constexpr Millis SIDE_STOCK_INTERVAL = 100ms;
constexpr Millis SERVER_DISCARD_NOTICE = 10s;

TableController& table() {
    return *Manager::C().tableController;
}

MidCardsModel& midCards() {
    return *Manager::M().midCardsModel;
}

ActivePlayerModel& user() {
    return *Manager::M().activePlayerModel;
}

/// Gin and Oklahoma: once a card has moved, nobody may pass any more.
void closePass() {
    if (TableFacts::isGin() && Manager::M().tableModel->activePlayer) {
        user().setPassStatus(DRAW_PICKUP_ALLOWED);
        table().ownSeatView()->showPassBtn();
    }
}

void changeStock(int change) {
    midCards().setStockSize(ServerInput::cardCount(midCards().stockSize() + change));
}

Point handOf(const MoveEcho& echo) {
    return echo.userActs ? TablePlaces::userHand() : TablePlaces::hand(echo.actingDir());
}

/// Another player's cards may still be in the air when the next move is shown. The user's must all have landed: that
/// move could name one of them, and each landing takes the undo snapshot.
bool finishesWith(const MoveEcho& echo, int card, int cardCount) {
    // For a three-card pickup this is the card with index 2 when the user acts, and the one with
    // index 0 for another player.
    return card == (echo.userActs ? cardCount - 1 : 0);
}

void addToHand(const MoveEcho& echo, const std::string& card) {
    // The card goes in before the snapshot, which would otherwise record the hand without it.
    // Another player's card is only counted.
    if (echo.userActs) {
        user().hand->addCard(card);
        table().takeSnapShot();
    }
    echo.countCards(+1);
}

void removeRedThree(const MoveEcho& echo, const std::string& card) {
    if (echo.userActs)
        user().hand->removeCardForGood(card);
    // Any seat but the bottom one, and a player without a seat, maps to the top row, so only these
    // two keys are looked up.
    const auto seat = table().getSeatByPlayer(echo.player);
    const char* const row = seat && seat->dir == DIR_BOTTOM ? DIR_BOTTOM : DIR_TOP;
    Manager::V().tableView->seatsMap.at(row)->addRedThree(card);
    echo.countCards(-1);
}

/// A Canasta red three only passes through the hand. `onTaken` is for every other card.
void takeCard(const Ref<MoveEcho>& echo, const std::string& card, bool finishes, const Callback& onTaken) {
    const auto finish = [echo, finishes] {
        if (finishes)
            echo->endPlayerCommand();
    };
    // `onTaken` runs before this call returns and is not kept, so callers may capture by
    // reference. It comes before `finish`, because finishing can start the next message, which
    // must find the models up to date.
    if (!playing(GAME_ID_CANASTA) || !CardCode::isRedThree(card)) {
        addToHand(*echo, card);
        onTaken();
        return finish();
    }
    if (echo->userActs)
        user().hand->addCardForGood(card);
    // The count rises by one here and falls by one in `removeRedThree`, so a red three leaves it
    // unchanged after half a second. `finish` waits for that removal too. The echo and the card
    // are copied into the timer's callback, which outlives this call.
    echo->countCards(+1);
    table().flights.keep(after(RED_THREE_IN_HAND, [echo, card, finish] {
        removeRedThree(*echo, card);
        finish();
    }));
}

void markCardTaken(bool fromPile) {
    user().setDrawOrPickupInitiated(true);
    user().pickupInitiated = fromPile;
}

void drawCardAnimEnd(const Ref<MoveEcho>& echo, const std::string& card, bool last) {
    // A red three also leaves the stock, so this stands outside `onTaken`, which is skipped for
    // it.
    changeStock(-1);
    takeCard(echo, card, last, [&] {
        if (echo->userActs)
            markCardTaken(false);
        closePass();
    });
}

void pickupCardAnimEnd(const Ref<MoveEcho>& echo, const std::string& card, bool finishes) {
    takeCard(echo, card, finishes, [&] {
        // The status is the user's own, whoever picked up the card, so this comes before the
        // return for other players.
        if (user().passStatus() == PASS_PICKUP_ALLOWED)
            closePass();
        if (!echo->userActs)
            return;
        markCardTaken(true);
        if (playing(GAME_ID_RUMMY40))
            user().setPickedUpCard(card);
        if (playing(GAME_ID_CANASTA))
            Manager::M().meldAraeModel->tempAdds.clear();
        table().ownSeatView()->showUndoPickup();
    });
}

void flyFromPile(const Ref<MoveEcho>& echo, const std::string& codes) {
    // The pile gives up the cards first, so that none lies there while it is also in the air.
    midCards().removeCardFromDiscard(codes);
    const std::vector<std::string> cards = CardCode::split(codes);
    const int count = CardCode::count(codes);
    for (int index = 0; index < count; ++index) {
        const std::string& card = cards[static_cast<std::size_t>(index)];
        // Cards leave 200 ms apart: the first at once, the third after 400 ms.
        table().flights.fly(
            {card, TablePlaces::discardPile(), handOf(*echo), index * CARD_INTERVAL},
            [echo, card, finishes = finishesWith(*echo, index, count)] { pickupCardAnimEnd(echo, card, finishes); });
    }
}

void undoForServerDiscard() {
    table().seatControllerMap.at(DIR_BOTTOM)->undoTurn();
    if (user().status() != PLAYER_STATUS_IN)
        return;
    Manager::V().messageWindowsManager->removeAllMessages();
    Window::open<MessageWindow>(MESSAGE_WINDOW_TYPE_ALERT, "serverDiscard_lbl", TextParams{}, Callback{},
                                SERVER_DISCARD_NOTICE);
}

Ref<CardView> getDiscardedCard(const std::string& card) {
    const auto hand = table().handView();
    return hand ? hand->findCardView(card) : nullptr;
}

/// Returns where the card lay.
Point takeDiscardFromUser(const std::string& card) {
    // The place is read while the card is still in the hand. Without a view of it, the flight
    // starts from the general place of the bottom hand.
    const auto view = getDiscardedCard(card);
    const Point place = view ? TablePlaces::of(*view) : TablePlaces::hand(DIR_BOTTOM);
    user().setPickedUpCard("");
    table().ownSeatView()->showUndoPickup();
    user().hand->removeCard(card);
    return place;
}

void discardCardAnimEnd(MoveEcho& echo, const std::string& card) {
    // The turn's records of adds and switches go as well, so that a later echo cannot be matched
    // with them.
    if (echo.userActs) {
        user().setDrawOrPickupInitiated(false);
        user().pickupInitiated = false;
        Manager::M().meldAraeModel->tempAdds.clear();
        Manager::M().meldAraeModel->tempSwitches.clear();
    }
    midCards().addCardToDiscard(card);
    echo.countCards(-1);
    closePass();
    // The next message may run inside this call, so the pile and the count are settled before it.
    // The acknowledgement follows only when the turn comes to the user from another player.
    echo.endPlayerCommand();
    if (echo.userHasNextSeat && !echo.userActs)
        MoveEcho::sendAcknoladgeCommand();
}

void flySideStock(Point target, const std::function<void(int card)>& onLanding) {
    // The eleven cards start 100 ms apart, the last after one second. The landing gets the index,
    // 0 to 10, because these flights carry no card code.
    for (int card = 0; card < SIDE_STOCK_CARDS; ++card)
        table().flights.fly({.from = TablePlaces::sideStock(), .to = target, .delay = card * SIDE_STOCK_INTERVAL},
                            [onLanding, card] { onLanding(card); });
}

void sideStockAnimEnd(MoveEcho& echo, int index) {
    // Eleven cards fly whatever the echo names. If it names fewer, the user's surplus landings add
    // nothing, but the one with index 10 still finishes the echo.
    if (!echo.userActs)
        echo.countCards(+1);
    else if (index < CardCode::count(echo.cards))
        addToHand(echo, CardCode::split(echo.cards)[static_cast<std::size_t>(index)]);
    if (finishesWith(echo, index, SIDE_STOCK_CARDS))
        echo.endPlayerCommand();
}

} // namespace

void draw(const Ref<MoveEcho>& echo) {
    // Of the other players' draws only Canasta's are told, for their red threes.
    std::vector<std::string> cards;
    if (echo->userActs || playing(GAME_ID_CANASTA))
        cards = CardCode::split(echo->cards);
    // At least one card flies, face down if the echo names none, because without a landing nothing
    // here would finish the echo. The upper limit bounds the number of flights a message can
    // start.
    cards.resize(std::clamp<std::size_t>(cards.size(), 1, ServerInput::MAX_CARDS), CardCode::HIDDEN);

    int index = 0;
    for (const std::string& card : cards) {
        // The cards start after 0 ms, 200 ms, 1400 ms and 2600 ms: the pause begins to count with
        // the third one.
        const Millis delay = index * CARD_INTERVAL + std::max(index - 1, 0) * REPLACEMENT_PAUSE;
        // The increment comes after the delay has used the old index. Unlike a pickup, a draw is
        // finished by its last card for other players too.
        const bool last = ++index == std::ssize(cards);
        table().flights.fly({.from = TablePlaces::stock(), .to = handOf(*echo), .delay = delay},
                            [echo, card, last] { drawCardAnimEnd(echo, card, last); });
    }
}

void pickup(const Ref<MoveEcho>& echo) {
    if (echo->userActs && user().status() == PLAYER_STATUS_IN && TableFacts::isTwoHanded())
        user().setPickedUpCard(echo->cards);
    if (!playing(GAME_ID_CANASTA))
        return flyFromPile(echo, echo->cards);

    // The echo names the whole pile, of which a snapshot may have shown only the top.
    if (CardCode::count(echo->cards) > std::ssize(midCards().discardPileArray)) {
        // The pile is rebuilt from the echo, so that the top card can be taken from it now and
        // `validatePickup` finds the rest.
        midCards().clearDiscardPile();
        Manager::C().midCardsController->addCardsToDiscard(echo->cards);
    }
    flyFromPile(echo, CardCode::last(echo->cards));
}

void validatePickup(const Ref<MoveEcho>& echo) {
    // `discardPileArray` still holds what `pickup` left behind, and all of it flies now.
    const std::string rest = codesOf(midCards().discardPileArray);
    // Not left to the landings, which do neither for a red three.
    table().ownSeatView()->showUndoPickup();
    Manager::M().meldAraeModel->tempAdds.clear();
    if (!rest.empty()) {
        user().setPickedUpCard("");
        return flyFromPile(echo, rest);
    }
    // An empty rest means no flight and so no landing, which leaves the snapshot and the finish to
    // be done here.
    if (echo->userActs)
        table().takeSnapShot();
    echo->endPlayerCommand();
}

void discard(const Ref<MoveEcho>& echo) {
    // The undo must come before the discard is taken, so that the card is looked up in, and
    // removed from, the restored hand.
    if (echo->userActs && echo->serverDiscard)
        undoForServerDiscard();
    const std::string card = CardCode::last(echo->cards);
    const Point from = echo->userActs ? takeDiscardFromUser(card) : TablePlaces::hand(echo->actingDir());
    table().flights.fly({card, from, TablePlaces::discardPile()}, [echo, card] { discardCardAnimEnd(*echo, card); });
}

void takeSideStock(const Ref<MoveEcho>& echo) {
    midCards().setBurracoSideStock(std::max(midCards().burracoSideStock() - 1, 0));
    // Without a player there is no hand to fly to, so the cards go to the stock. The callback runs
    // for all eleven landings. The first finishes the echo, and the others have no effect on it.
    if (!echo->player)
        return moveSideStockToStock([echo] { echo->endPlayerCommand(); });
    if (echo->userActs)
        user().sideStockTaken = true;
    flySideStock(handOf(*echo), [echo](int card) { sideStockAnimEnd(*echo, card); });
}

void moveSideStockToStock(const Callback& onLanding) {
    flySideStock(TablePlaces::stock(), [onLanding](int /*card*/) {
        // The stock grows by one per landing, by eleven in all, before `onLanding` is told.
        changeStock(+1);
        if (onLanding)
            onLanding();
    });
}

} // namespace kestrova::CardEchoes
