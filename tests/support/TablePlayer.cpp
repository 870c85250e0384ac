/*
 * Drives a hosted client through whole rounds by touch. The moves are planned from the dealer's
 * own round, while the cards and buttons to touch are looked up in the client's views, so a client
 * that shows something else makes the player throw. A turn alternates between planning up to the
 * next message, performing those gestures and settling, since the next plan needs the dealer's
 * state after the last move. Waiting always goes through `waitFor`, which moves the client's time
 * on until a condition holds.
 */
#include "support/TablePlayer.h"

#include "controllers/ComController.h"
#include "controllers/LobbyController.h"
#include "controllers/MeldAreaController.h"
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/LobbyModel.h"
#include "models/TableModel.h"
#include "views/meldArea/MeldAreaView.h"
#include "views/table/ActivePlayerHandView.h"
#include "views/table/ResultTableView.h"
#include "views/table/SeatBottomView.h"
#include "views/table/TableView.h"

#include <algorithm>

namespace kestrova {

using namespace Consts;

namespace {

constexpr Millis LONG_PRESS = 200ms;
/// For the menu to come to rest.
constexpr Millis SLIDE_TIME = 600ms;
// The step between two looks at a condition. Something that comes and goes within one step can be
// missed.
constexpr Millis GLANCE = 50ms;
// Measured on the client's clock, not in real time.
constexpr Millis PATIENCE = 5min;

TableView& table() {
    return *Manager::V().tableView;
}

ActivePlayerHandView& hand() {
    if (const auto view = Manager::C().tableController->handView())
        return *view;
    throw std::runtime_error("the user has no hand");
}

} // namespace

void TablePlayer::sitDown(int gameId, Table kind) {
    closeWindows();
    // The lobby has no room for some of the games, so the seat is asked for as a room would.
    Manager::M().lobbyModel->findSeatGameId = gameId;
    Manager::C().lobbyController->findSeat({.type = kind == Table::trainer ? TYPE_TRAINER : TYPE_PRACTICE,
                                            .gameType = kind == Table::tournament ? GAME_TYPE_SINGLE : GAME_TYPE_RING,
                                            .stake = VALID_RINGS_STAKES.front()});
    // The offers to join can be looked for only once the table is connected and at rest, and
    // windows that came up meanwhile would cover them.
    settle();
    closeWindows();
    join();
}

void TablePlayer::join() {
    // Each offer is looked for on its own and may be absent, so a call with nothing on offer does
    // nothing.
    for (const char* const offer : {"joinNextRound_btn.btn", "imBack_btn.btn"}) {
        if (_client.shows(offer)) {
            closeWindows();
            _client.tap(offer);
            _client.advance();
        }
    }
}

void TablePlayer::leave() {
    closeWindows();
    _client.tap("home_btn");
    // The client does not have to ask before leaving; the question is answered only if it shows.
    if (_client.message() == "leaveGame_txt")
        _client.tap("btn_left_mc.btn");
    waitFor("the lobby", [] { return Manager::V().showsScreen("lobby"); });
}

void TablePlayer::playRound() {
    while (awaitTurn())
        playTurn();
}

bool TablePlayer::awaitTurn() {
    join();
    waitFor("the deal", [this] { return dealer().state() == STATE_RUNNING; });
    // Remembers that the dealer waited for the user at some look, even if the client was not at
    // rest then. Without it, a missed turn would look like a round that ended before the user's
    // turn came.
    bool awaited = false;
    waitFor("the user's turn", [&] {
        awaited = awaited || dealer().awaitsUser();
        // The end of a round counts only when the client has caught up with it, so the caller
        // finds the table at rest either way.
        return hasTurn() || (dealer().state() != STATE_RUNNING && isAtRest());
    });
    if (!hasTurn() && awaited)
        throw std::runtime_error("the user's turn went by while the table was busy");
    return hasTurn();
}

void TablePlayer::playTurn() {
    closeWindows();
    // One turn can take several plans, such as a draw, then a meld, then a discard.
    while (hasTurn()) {
        const std::vector<host::Gesture> gestures = plan();
        // With nothing to do, the turn is left to run out on the dealer's side.
        if (gestures.empty())
            return waitFor("the turn to time out", [this] { return !dealer().awaitsUser(); });
        for (const host::Gesture& gesture : gestures)
            perform(gesture);
        settle();
        // A refusal is raised here, right after the gestures that caused it, rather than as a
        // puzzling state later on.
        if (!dealer().faults().empty())
            throw std::runtime_error("the dealer refused " + dealer().faults().front());
    }
}

std::vector<host::Gesture> TablePlayer::plan() const {
    return host::planMoves(*dealer().round()).gestures;
}

void TablePlayer::perform(const host::Gesture& gesture) {
    switch (gesture.command) {
    case CMD_DRAW: take("stoke_btn"); break;
    case CMD_PICKUP: take("discard_btn"); break;
    case CMD_PASS: _client.tap("pass_btn.btn"); break;
    case CMD_DONE: _client.tap("done_btn.btn"); break;
    case CMD_MELD: lay(gesture.cards, *table().meldAreaView->btn); break;
    case CMD_ADD: lay(gesture.cards, *_client.get("meld_" + Str::of(gesture.meldId))); break;
    case CMD_KNOCK: lay(gesture.cards, *_client.get("knock_btn")); break;
    // Any other command ends with its cards on the discard pile.
    default: lay(gesture.cards, *_client.get("discard_btn")); break;
    }
    answerQuestion();
}

void TablePlayer::take(std::string_view pileButton) {
    // A drawn card is dragged to the middle of the user's own stand.
    if (drags())
        carry(_client.pointOf(pileButton), table().bottomSeat()->big_kub_stand->stageBounds().center());
    else
        _client.tap(pileButton);
}

void TablePlayer::lay(const std::string& cards, DisplayObject& target) {
    // Cards still selected from before would go along with this move, so a tap on each puts it
    // back first.
    for (const Ref<CardView>& leftOver : hand().getSelectedCardsViews())
        _client.tap(*leftOver);

    // Drawn once and kept, because another call could decide differently halfway through the
    // gesture.
    const bool dragged = drags();
    const std::vector<std::string> codes = CardCode::split(cards);
    Point last;
    for (const std::string& code : codes) {
        // The card is looked up anew for each code. For two equal codes, the first tap selects one
        // copy and the second lookup passes over it to the other. The last point found is where a
        // drag takes hold.
        last = _client.pointOf(unselectedCard(code));
        // A long press selects a single card by itself.
        if (!dragged || codes.size() > 1)
            _client.tapAt(last);
    }
    if (dragged)
        carry(last, _client.pointOf(target));
    else
        _client.tap(target);
}

void TablePlayer::carry(Point from, Point to) {
    _client.drag(from, to, LONG_PRESS);
}

void TablePlayer::answerQuestion() {
    const std::string message = _client.message();
    // Of several possible melds, the first is taken. A question about the discard is confirmed, no
    // message means nothing to do, and any other message is an error.
    if (Manager::C().meldAreaController->meldOptions)
        _client.tap("0.btn");
    else if (message.ends_with("DiscardMessage_txt"))
        _client.tap("btn_left_mc.btn");
    else if (!message.empty())
        throw std::runtime_error("the client answers a move with " + message);
}

void TablePlayer::settle() {
    waitFor("the table to come to rest", isAtRest);
}

void TablePlayer::switchDeck() {
    // The deck in use decides which button leads to the other one.
    const bool tiles = Manager::M().tableModel->userCradsTypeSelection() == TILES_DECK;
    closeWindows();
    chooseFromMenu("settings");
    _client.tap(tiles ? "settingsView.cards_btn" : "settingsView.tiles_btn");
    _client.tap("settingsView.close_btn");
}

void TablePlayer::chooseFromMenu(const std::string& entry) {
    _client.tap("options_btn");
    _client.advance(SLIDE_TIME);
    // A window that opened while the menu slid in would lie over the entry.
    closeWindows();
    _client.tap(entry + "_btn.btn");
    _client.advance(SLIDE_TIME);
    closeWindows();
}

void TablePlayer::closeWindows() {
    constexpr int maxWindows = 100;
    // The count starts at 0, so 100 windows may close and the 101st throws. This ends the loop if
    // a window keeps coming back.
    for (int closed = 0; closeWindow(); ++closed)
        if (closed == maxWindows)
            throw std::logic_error("a window does not close");
}

bool TablePlayer::closeWindow() {
    ManagerView& views = Manager::V();
    for (const char* const cross : {"close_btn", "close_mc"}) {
        const Ref<DisplayObject> button = _client.findShown(cross);
        // A cross counts only if it lies in the front layer and a touch would reach it. One that
        // is covered gets its turn in a later call, after the window above it has gone.
        if (button && views.frontLayer->contains(*button) && _client.reach(*button)) {
            _client.tap(*button);
            // The cross of the bonus wheel works again only when the wheel has stopped.
            _client.advance(button->stage() && _client.shows("dailyBonusView") ? SLIDE_TIME : 0ms);
            return true;
        }
    }
    if (!_client.shows("tutorialView"))
        return false;
    // Its only button leads to a table.
    views.closeTutorial();
    return true;
}

CardView& TablePlayer::unselectedCard(std::string_view code) {
    // Selected copies are passed over, because tapping one would deselect it.
    for (const Ref<CardView>& view : hand().cardViews())
        if (view->cardStr == code && !ActivePlayerHandView::isCardSelected(*view))
            return *view;
    throw std::runtime_error("the hand shows no " + std::string{code} + " to select");
}

host::Dealer& TablePlayer::dealer() const {
    if (host::Dealer* const dealer = _client.host.dealer())
        return *dealer;
    throw std::runtime_error("the host has no open table");
}

bool TablePlayer::isAtRest() {
    const ComController& channel = *Manager::C().tableComController;
    return channel.isConnected() && !channel.COMMAND_IN_PROCESS() && !Manager::C().tableController->flights.active();
}

void TablePlayer::waitFor(std::string_view what, const std::function<bool()>& condition) {
    const Millis deadline = _client.clock.now() + PATIENCE;
    // Time moves on once before the first look, so that a touch made just before can take effect
    // and an outdated state is not taken for the answer.
    for (_client.advance(); !condition(); _client.advance(GLANCE))
        if (_client.clock.now() > deadline)
            throw std::runtime_error("waited in vain for " + std::string{what});
}

} // namespace kestrova
