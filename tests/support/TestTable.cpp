/*
 * Puts a client at a table whose server is played by the test. Entering or reconnecting queues the
 * server's replies, lets the client join and clears what it sent meanwhile. After that, a test
 * plays server messages or touches cards, and compares the shown hand, pile and melds as text.
 * Most server messages are followed by `settle`, so that the views have caught up before a test
 * looks at them.
 */
#include "support/TestTable.h"

#include "controllers/ComController.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/MeldAreaModel.h"
#include "models/MidCardsModel.h"
#include "models/TableModel.h"
#include "views/components/CardView.h"
#include "views/meldArea/MeldAreaView.h"
#include "views/meldArea/MeldView.h"
#include "views/table/ActivePlayerHandView.h"
#include "views/table/TableView.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrova {

void TestTable::enter(const TableSnapshot& snapshot) {
    // The login happens on the first call; later calls go straight to another table.
    if (!std::exchange(_loggedIn, true))
        logIn();
    // The snapshot's message does not carry the game, so the model must know it before the client
    // joins.
    Manager::M().tableModel->gameId = snapshot.gameId;
    lobby.send(Message{"AO", "", {0, SERVER_ID, TEST_TABLE_ID}}.body());
    join(snapshot);
}

void TestTable::reconnect(const TableSnapshot& snapshot) {
    table.drop();
    join(snapshot);
}

void TestTable::join(const TableSnapshot& snapshot) {
    // Both replies must be in place before time moves on, because the client asks for them as soon
    // as it connects.
    table.replyTo("C1", {"C1]]"});
    table.replyTo("B1", {"B1]]", snapshot.body()});
    // Without this step the client might not have begun to join, and `settle` would find nothing
    // to wait for.
    advance();
    settle();
    advance();
    // Drops the messages of the joining itself, so that `sent` starts with what the test causes.
    table.takeReceived();
}

void TestTable::play(const Echo& echo) {
    table.send(echo.body());
    settle();
}

void TestTable::startRound(const RoundStart& round) {
    table.send(round.body());
    settle();
}

void TestTable::startTurn(int seat) {
    // Unlike `play`, this does not settle: the message takes effect when the test next lets time
    // pass.
    table.send(Message{"B9", "", {TEST_TABLE_ID, seat, 0}}.body());
}

void TestTable::settle() {
    // A minute on the client's clock, looked at in steps of 50 ms.
    const Millis deadline = clock.now() + 60s;
    while (Manager::C().tableComController->COMMAND_IN_PROCESS() || cardsInFlight() > 0) {
        if (clock.now() > deadline)
            throw std::runtime_error("the table never comes to rest");
        advance(50ms);
    }
}

std::vector<std::string> TestTable::sent() {
    std::vector<std::string> messages;
    for (const std::string& body : table.takeReceived()) {
        const Message message = Message::parse(body).value();
        EXPECT_EQ(message.loginToken(), user().loginToken) << body;
        EXPECT_EQ(message.text(0), TEST_TABLE_ID) << body;
        std::vector<std::string> words = message.params().texts();
        // The table's id has just been checked, so the code takes its place: "BA" with the
        // parameters 7, 1 and 3 reads "BA 1 3".
        words.at(0) = message.code();
        messages.push_back(Str::separated(words, " "));
    }
    return messages;
}

CardView& TestTable::card(std::string_view code) const {
    CardViews views = Manager::C().tableController->handView()->cardViews();
    // Unselected cards come first, so of two equal cards the one not yet selected is found. A
    // selected card is returned only if there is no other, and a tap then deselects it.
    std::stable_partition(views.begin(), views.end(),
                          [](const auto& view) { return !ActivePlayerHandView::isCardSelected(*view); });
    const auto found = std::ranges::find(views, code, &CardView::cardStr);
    if (found == views.end())
        throw std::runtime_error("the hand shows no " + std::string{code});
    return **found;
}

MeldView& TestTable::meldView(int id) const {
    return *get<MeldView>("meld_" + Str::of(id));
}

void TestTable::select(std::string_view cards) {
    // Joining first lets the codes be written with or without blanks.
    for (const std::string& code : CardCode::split(joined(cards)))
        tap(card(code));
}

void TestTable::meld(std::string_view cards) {
    select(cards);
    tapAt(freeMeldArea());
}

void TestTable::add(std::string_view code, int meldId) {
    select(code);
    tap(meldView(meldId));
}

void TestTable::discard(std::string_view code) {
    select(code);
    tap("discard_btn");
}

Point TestTable::freeMeldArea() const {
    const Rect area = Manager::V().tableView->meldAreaView->btn->stageBounds();
    // Low in the area, at 85% of its height: with a top of 100 and a height of 200, y is 270.
    return {area.center().x, area.y + area.height * 0.85};
}

void TestTable::carry(Point from, Point to) {
    press(from);
    advance(LONG_PRESS);
    // The finger stays down at the end, so a test can look at the drag before it releases the
    // card.
    moveTo(to);
}

ActivePlayerModel& TestTable::user() {
    return *Manager::M().activePlayerModel;
}

std::string TestTable::hand() const {
    std::vector<std::string> shown;
    if (const auto view = Manager::C().tableController->handView()) {
        CardViews views = view->cardViews();
        const bool tiles = Manager::M().tableModel->userCradsTypeSelection() == Consts::TILES_DECK;
        std::ranges::stable_sort(views, {}, [tiles](const auto& card) {
            // Tiles are read row by row, so height comes before x. Cards are ordered by x alone,
            // and one that sits higher than its neighbours keeps its place.
            return std::pair{tiles ? card->y() : 0, card->x()};
        });
        for (const auto& card : views)
            shown.push_back(card->cardStr);
    }
    const std::string held = codesOf(user().hand->cards);
    // The order may differ between model and view, but the cards may not. Without a hand view
    // nothing is shown, so the model must hold no cards either.
    EXPECT_TRUE(std::ranges::is_permutation(shown, CardCode::split(held))) << "the model holds " << spaced(held);
    return Str::separated(shown, " ");
}

std::string TestTable::pile() {
    return spaced(codesOf(Manager::M().midCardsModel->discardPileArray));
}

std::vector<std::string> TestTable::melds() {
    std::vector<std::string> described;
    // A meld reads like "1: 5H 6H 7H".
    for (const auto& meld : Manager::M().meldAraeModel->melds)
        described.push_back(Str::of(meld->meldID) + ": " + spaced(codesOf(meld->cards)));
    return described;
}

int TestTable::cardsAt(int seat) {
    return Manager::C().tableController->playerAt(seat)->numberOfCards();
}

int TestTable::cardsInFlight() {
    // A card counts as in flight as long as its view is in the animation layer, which is what
    // `settle` waits on.
    return static_cast<int>(cardViewsIn(*Manager::V().animLayer).size());
}

} // namespace kestrova
