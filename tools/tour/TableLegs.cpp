/*
 * Plays real rounds against the host's dealer until the cards give something worth a picture. The
 * core is playUntil: it carries out the player's plan gesture by gesture, and stops before the one
 * that the caller's test accepts. The visit methods then show that gesture by hand or take a
 * picture of the table. They share _plan, the gestures not yet made, which must be cleared
 * whenever the table changes in another way. Tests look at the dealer's round in this process, not
 * at what the client displays.
 */
#include "controllers/TableController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/TableModel.h"
#include "support/TablePlayer.h"
#include "tour/Tour.h"
#include "views/components/CardView.h"
#include "views/meldArea/MeldAreaView.h"
#include "views/table/ActivePlayerHandView.h"
#include "views/table/TableView.h"

#include <algorithm>

namespace kestrova {

using namespace Consts;

namespace {

/// Sits at one table after another, and plays until there is something to show.
class TableVisit {
public:
    explicit TableVisit(Tour& tour) : _tour(tour), _player(tour) { _player.dragShare = 0; }

    void rummy();
    void jokerRummy();
    void gin();
    void pileGame(int gameId, const std::string& name);

private:
    using Wanted = std::function<bool(const host::Gesture&)>;

    void sitDown(int gameId, TablePlayer::Table kind = TablePlayer::Table::ring);
    /// Plays, round after round, until the user's next gesture is the wanted one, and returns it unmade.
    host::Gesture playUntil(const Wanted& wanted);
    void showOpening();
    void showDrag(const host::Gesture& meld);
    void showDecks(const std::string& name);
    void showRules(const std::string& name);
    void select(const std::string& cards);
    // Counts the user's cards in the dealer's round, so it needs a table with a round under way.
    bool holds(int cards) const {
        return CardCode::count(round().players.at(_player.dealer().userSeat()).hand) >= cards;
    }
    const host::Round& round() const { return *_player.dealer().round(); }

    Tour& _tour;
    TablePlayer _player;
    /// What is left of the gestures that lead to the next message.
    std::vector<host::Gesture> _plan;
};

ActivePlayerHandView& hand() {
    return *Manager::C().tableController->handView();
}

void TableVisit::rummy() {
    showOpening();
    // The meld comes back unmade, and showDrag carries it out slowly to picture its stages.
    showDrag(playUntil([](const host::Gesture& next) { return next.command == CMD_MELD; }));
    playUntil([this](const host::Gesture&) { return round().melds.size() >= 4; });
    showDecks("rummy");
    _tour.openMenu();
    _tour.picture("table-menu", "rules_btn");
    _tour.tap("modal_btn");
    _tour.advance(1s);
    showRules("rummy");

    // One point short of the next level, so that what the round earns is enough to reach it: with
    // 500 needed the user has 499.
    _tour.host.account.xp = _tour.host.account.levelXp - 1;
    _player.playRound();
    _tour.advance(2s);
    _tour.picture("level-up", "title_lbl");
    _tour.tap("close_btn");
    _tour.picture("result-ring", "player_0");
    _player.leave();
}

// First shows a table still waiting for players, reached by quick play, and leaves it. Then it
// sits down at a table that does start, and stays there for the caller. The waits add up:
// countdown at 2 s, high card at 6.2 s, deal at 10.7 s.
void TableVisit::showOpening() {
    _tour.tap("quickPlay_btn");
    _tour.tap("play_btn");
    _tour.waitFor("joinNextRound_btn");
    _tour.picture("table-waiting", "waitForPlayers_lbl");
    _tour.tap("home_btn");
    _tour.advance(1s);

    sitDown(GAME_ID_RUMMY);
    _tour.advance(2s);
    _tour.picture("table-countdown", "newRoundTimer_lbl");
    _tour.advance(4200ms);
    _tour.picture("table-high-card", "seat_bottom");
    _tour.advance(4500ms);
    _tour.picture("table-deal", "seat_bottom");
}

void TableVisit::showDrag(const host::Gesture& meld) {
    constexpr Millis longPress = 200ms;
    select(meld.cards);
    _tour.picture("table-selection", "seat_bottom");
    _tour.press(_tour.pointOf(*hand().getSelectedCardsViews().back()));
    // The pointer rests before it moves, then again at the target, and the picture is taken with
    // the card still held. Releasing earlier would show the laid meld twice.
    _tour.advance(longPress);
    _tour.moveTo(_tour.at(0.55, 0.4));
    _tour.advance(longPress);
    _tour.picture("table-drag", "meldArea");
    _tour.release();
    _player.settle();
    _tour.picture("table-meld-laid", "meldArea");
    _tour.tap("undo_btn.btn");
    // The undo takes the meld back, but the plan still begins with it. Clearing makes the next
    // playUntil ask for a new plan from the restored hand.
    _plan.clear();
    _player.settle();
}

void TableVisit::jokerRummy() {
    sitDown(GAME_ID_RUMMY51, TablePlayer::Table::tournament);
    // Both are needed: enough melds to fill the area, and at least seven cards left, so that the
    // decks show in the hand as well.
    playUntil([this](const host::Gesture&) { return round().melds.size() >= 5 && holds(7); });
    showDecks("rummy51");
    showRules("rummy51");
    _player.playRound();
    _tour.advance(1s);
    _tour.picture("result-tournament", "player_3");
    _player.leave();

    sitDown(GAME_ID_RUMMY40);
    showRules("rummy40");
    // Waits for a meld whose gesture asks a question. The cards are only selected, and the meld
    // button is tapped by hand, so that the choice stays open for the picture.
    select(playUntil([](const host::Gesture& next) { return next.command == CMD_MELD && next.asks; }).cards);
    _tour.tap(*Manager::V().tableView->meldAreaView->btn);
    _tour.picture("meld-options", "0.btn");
    _player.leave();
}

void TableVisit::gin() {
    sitDown(GAME_ID_GIN);
    playUntil([](const host::Gesture& next) { return next.command == CMD_PASS; });
    _tour.picture("gin-first-turn", "pass_btn");
    showRules("gin");
    // The pass that was pictured is still first in the plan, so this call makes it before going
    // on. The knock is in turn left for the call after it.
    select(playUntil([](const host::Gesture& next) { return next.command == CMD_KNOCK; }).cards);
    _tour.picture("gin-knock", "knock_btn");
    // An add also occurs in ordinary play, so the phase is tested too; only then does it mean
    // laying off after a knock.
    playUntil([this](const host::Gesture& next) {
        return round().phase == host::Round::Phase::answer && next.command == CMD_ADD;
    });
    _tour.picture("gin-lay-off", "done_btn");
    _player.leave();

    sitDown(GAME_ID_OKLAHOMA);
    playUntil([](const host::Gesture& next) { return next.command == CMD_DISCARD; });
    showDecks("oklahoma");
    showRules("oklahoma");
    // Two turns run out.
    _tour.advance(1min);
    _tour.waitFor("imBack_btn");
    _player.closeWindows();
    _tour.picture("table-auto-play", "imBack_btn");
    _player.leave();
}

void TableVisit::pileGame(int gameId, const std::string& name) {
    constexpr int longColumn = 7;
    sitDown(gameId);
    playUntil([this](const host::Gesture&) {
        // Seven cards in one meld make a long column. Five cards must also be left in the hand, so
        // that it is not nearly empty in the picture.
        return holds(5) && std::ranges::any_of(round().melds, [](const host::LaidMeld& meld) {
                   return CardCode::count(meld.cards) >= longColumn;
               });
    });
    showDecks(name);
    _player.leave();
}

void TableVisit::sitDown(int gameId, TablePlayer::Table kind) {
    // Gestures planned for the last table name cards that are not in the new hand.
    _plan.clear();
    _player.sitDown(gameId, kind);
}

// Each step asks for a plan if none is left, makes its gestures and waits for the answer. The test
// runs before each gesture, so it sees the round as the earlier ones left it. The accepted gesture
// is returned as a copy and stays first in the plan; a later call makes it unless it is accepted
// again or the plan is cleared.
host::Gesture TableVisit::playUntil(const Wanted& wanted) {
    constexpr int patience = 2000;
    for (int step = 0; step < patience; ++step) {
        // Keeps the user able to pay for round after round: 9500 is raised to 10000, while 12000
        // stays.
        _tour.host.account.balance = std::max(_tour.host.account.balance, 10000.0);
        if (_player.dealer().state() == STATE_FINISH) {
            // The game is read before leaving, while the round is still there. The new table is a
            // tournament, whatever kind the first one was.
            const int gameId = round().gameId;
            _player.leave();
            sitDown(gameId, TablePlayer::Table::tournament);
        }
        if (_plan.empty() && _player.awaitTurn())
            _plan = _player.plan();
        _player.closeWindows();
        // A gesture is erased only after it has been made, so returning from inside the loop
        // leaves it in the plan. If awaitTurn failed, the plan is empty and nothing is done in
        // this step.
        for (; !_plan.empty(); _plan.erase(_plan.begin())) {
            if (wanted(_plan.front()))
                return _plan.front();
            _player.perform(_plan.front());
        }
        _player.settle();
    }
    // Reached after 2000 steps without success, so that a test which can never come true does not
    // run forever.
    throw std::runtime_error("the cards never fell as the tour needs them");
}

void TableVisit::showDecks(const std::string& name) {
    constexpr std::pair<int, const char*> decks[] = {
        {TILES_DECK, "-tiles"}, {FOUR_COLORS_DECK, "-four-colours"}, {TWO_COLORS_DECK, "-cards"}};
    // The settings offer only two of the three.
    for (const auto& [deck, suffix] : decks) {
        // Sets the deck on the model, since a tap in the settings could not reach all three. The
        // last one, two colours, stays in use for the pictures that follow.
        Manager::M().tableModel->setUserCradsTypeSelection(deck);
        _tour.advance(1s);
        _tour.picture(name + suffix, "seat_bottom");
    }
}

void TableVisit::showRules(const std::string& name) {
    _tour.chooseFromMenu("rules");
    _tour.picture("rules-" + name, "deck_lbl");
    _tour.tap("close_btn");
}

void TableVisit::select(const std::string& cards) {
    // Each card is looked up just before its tap. For a hand with QH twice, the second lookup then
    // finds the other one instead of taking back the first.
    for (const std::string& code : CardCode::split(cards))
        _tour.tap(TablePlayer::unselectedCard(code));
    _tour.advance(300ms);
}

} // namespace

// Starts in the lobby, as the first visit taps quick play there. Each visit leaves its last table,
// so the next can choose its own.
void visitTables(Tour& tour) {
    TableVisit visit{tour};
    visit.rummy();
    visit.jokerRummy();
    visit.gin();
    visit.pileGame(GAME_ID_BURRACO, "burraco");
    visit.pileGame(GAME_ID_CANASTA, "canasta");
}

} // namespace kestrova
