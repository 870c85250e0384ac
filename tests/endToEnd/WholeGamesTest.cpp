/*
 * Plays rounds of each game with a whole client against a dealer in the same process, and checks
 * that both agree on where the cards are. A seed fixes the habits and random choices of a Visit,
 * which steps the clock, moves when the user has the turn and disturbs the play now and then.
 * Messages from the dealer pass through note(), which records them and makes a new comparison due.
 * A disagreement throws out of play() and becomes a test failure in visit(). What the seeds of a
 * game have brought gathers in one Seen, which must finally cover Game::mustShow().
 */
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "endToEnd/TableState.h"
#include "models/ActivePlayerModel.h"
#include "platform/data/Random.h"
#include "support/TablePlayer.h"
#include "views/table/ResultTableView.h"
#include "views/table/TableView.h"

#include <QDir>
#include <gmock/gmock.h>

#include <set>

namespace kestrova {
namespace {

using namespace Consts;
using Table = TablePlayer::Table;

/// The kinds of message and of mishap that visits have brought, such as "user 4" for an echo of the user's meld.
using Seen = std::set<std::string>;

/// All that a seed decides before the first card is dealt.
struct Habits {
    // Seed 45 asks for 2 players (45 % 3 is 0), tiles (45 / 3 is odd), a tournament (45 % 4 is 1)
    // and a stock size of 6 (45 % 5 is 0). Seed 26 asks for 4 players, cards and a ring table, and
    // leaves the stock size open.
    explicit Habits(unsigned seed)
        : players(2 + static_cast<int>(seed % 3)), tiles(seed / 3 % 2 == 1),
          table(std::array{Table::ring, Table::tournament, Table::ring, Table::trainer}[seed % 4]),
          stockSize(seed % 5 == 0 ? std::optional{6} : std::nullopt) {
        // Each habit comes up for about one seed in three. The draws follow the order of the list,
        // so inserting or moving a habit changes what the seeds chosen below do.
        std::mt19937 random{seed};
        for (bool* const habit :
             {&losesConnection, &undoes, &dawdles, &switchesDeck, &changesTable, &hastyOpponents, &wideScreen})
            *habit = random() % 3 == 0;
    }

    int players;
    bool tiles;
    Table table;
    std::optional<int> stockSize;
    bool losesConnection = false;
    bool undoes = false;
    bool dawdles = false;
    bool switchesDeck = false;
    bool changesTable = false;
    /// They move before the last move has been shown, so that messages queue up.
    bool hastyOpponents = false;
    bool wideScreen = false;
};

/// One user's visit to the tables of a game, up to a result board. Whenever the table is at rest after a move it is
/// compared with the dealer's, and the first disagreement throws.
class Visit {
public:
    Visit(int gameId, unsigned seed, Seen& seen)
        : _gameId(gameId), _habits(seed), _random(seed), _seen(seen), _client({.makeTable = watchedDealers(seed)}),
          _player(_client, seed) {
        // Must happen before play() logs in, so that the client starts at this size.
        if (_habits.wideScreen) {
            _client.width = 1560;
            _client.height = 720;
        }
    }

    void play() {
        _client.logIn();
        // Ties the shared random source to the seed as well, so that a failing seed can be played
        // again.
        Random::current().seed(_random());
        if (_habits.tiles)
            _player.switchDeck();
        if (_habits.changesTable)
            lookInAtAnotherTable();
        _player.sitDown(_gameId, _habits.table);
        playRound();
        // The names must stand in the order of Table's enumerators; at() throws for one without a
        // name.
        _seen.insert(std::array{"ring", "tournament", "trainer"}.at(static_cast<std::size_t>(_habits.table)));
        _seen.insert(Str::of(dealer().round()->players.size()) + " players");
        _seen.insert(_habits.tiles ? "tiles" : "cards");
        // What a round leaves behind shows only in the next one.
        if (dealer().state() == STATE_COUNTDOWN || (dealer().state() == STATE_WAITING && chance(0.2)))
            playRound();
    }

    ClientDriver& client() { return _client; }
    /// The last messages from the table.
    std::string history() const {
        // With fewer than 16 entries the whole history is given, as min() keeps the start inside
        // the vector. Besides messages it holds the visit's own notes, such as "time-out".
        return Str::separated(std::vector(_history.end() - std::min(std::ssize(_history), HISTORY), _history.end()),
                              "\n");
    }

private:
    static constexpr std::ptrdiff_t HISTORY = 16;
    static constexpr Millis STEP = 100ms;
    // Measured on the client's clock, which the steps push forward, not in real time.
    static constexpr Millis LONGEST_ROUND = 3h;

    // Wraps the dealers' factory so that whatever a dealer sends is noted before it goes out. The
    // habits are read here while _client is being built, so _habits must be initialised earlier.
    host::TableFactory watchedDealers(unsigned seed) {
        const host::TableFactory dealers = host::Dealer::factory({.seed = seed,
                                                                  .players = _habits.players,
                                                                  .thinkTime = _habits.hastyOpponents ? 150ms : 2s,
                                                                  .turnTime = 30s,
                                                                  .stockSize = _habits.stockSize});
        // The factory and the send function are captured by value, because the local and the
        // reference are gone by the time a dealer speaks.
        return [this, dealers](const host::TableOrder& order, host::Account& account, const host::Send& send) {
            return dealers(order, account, [this, send](const Message& message) {
                // Comes before the send and before a possible drop, so that note() finds the
                // connection in the state in which the message meets it.
                note(message);
                send(message);
                // This also tears apart the echoes of what the user sent in one go.
                if (message.code() == "BA" && _habits.losesConnection && chance(0.02))
                    _client.host.tables.channel.drop();
            });
        };
    }

    void note(const Message& message) {
        // Positions within a "BA" message; TurnParam holds those of a "B9".
        enum Param { seat = 1, command, nextSeat, serverDiscard = 9 };
        enum TurnParam { stockRebuilt = 2 };
        // Even a lost message makes a comparison due, since the dealer's side may have changed.
        _compared = false;
        const bool arrives = _client.host.tables.channel.connected();
        // Lost messages are kept for the failure report but do not count as seen.
        _history.push_back((arrives ? "" : "lost: ") + message.body());
        if (!arrives)
            return;
        if (message.code() == "B9" && message.integer(stockRebuilt) == 1)
            _seen.insert("reshuffle");
        if (message.code() != "BA")
            return;
        const int actor = message.integer(seat);
        const std::string who = actor == 0 ? "table " : actor == dealer().userSeat() ? "user " : "opponent ";
        // The order of these tests matters: a discard that leaves the turn with the same seat, or
        // a message long enough to have an index 9, is not counted as a discard by the user or an
        // opponent. mustShow() therefore gets only moves of the plain kind.
        if (message.integer(command) == CMD_DISCARD && message.integer(nextSeat) == actor)
            _seen.insert("undone pickup");
        else if (message.size() > serverDiscard)
            _seen.insert("server discard");
        else
            _seen.insert(who + message.text(command));
    }

    void lookInAtAnotherTable() {
        _player.sitDown(VALID_GAME_IDS.at(_random() % VALID_GAME_IDS.size()));
        // Between 0 and 39.9 seconds, in steps of 100 ms. The stay ends sooner if the table goes
        // back to waiting.
        const Millis end = _client.clock.now() + _random() % 400 * STEP;
        while (_client.clock.now() < end && dealer().state() != STATE_WAITING)
            step();
        _player.leave();
        _seen.insert("another table");
    }

    void playRound() {
        const Millis deadline = _client.clock.now() + LONGEST_ROUND;
        // The first pass steps until the round runs, the second until it has stopped. Both share
        // one deadline, and only the first asks to join before each step.
        for (const bool running : {false, true}) {
            while ((dealer().state() == STATE_RUNNING) == running) {
                require(_client.clock.now() < deadline, "the round never ends");
                if (!running)
                    _player.join();
                step();
            }
        }
        _player.settle();
        // Visits with either habit end here; the others must also show the result board and the
        // right balance.
        if (_habits.losesConnection || _habits.switchesDeck)
            return;
        require(Manager::V().tableView->resultTableView->shown(), "no result board shows");
        require(Manager::M().activePlayerModel->balance() == _client.host.account.balance, "the balance is wrong");
    }

    // One turn of the visit's loop: a whole move if the user has the turn, otherwise 100 ms of
    // waiting. A comparison is made once per batch of messages, when the table has come to rest.
    void step() {
        if (_player.hasTurn())
            return move();
        _client.advance(STEP);
        if (dealer().state() == STATE_RUNNING)
            _player.join();
        if (!_compared && TablePlayer::isAtRest())
            compare();
        if (!mayDisrupt())
            return;
        // At ten steps a second, 0.004 means a cut about every 25 seconds of waiting, and 0.002 a
        // new deck about every 50. The habit is tested first, so visits without it draw no random
        // number here.
        if (_habits.losesConnection && chance(0.004))
            cutConnection(TablePlayer::isAtRest() ? "cut at rest" : "cut in an animation");
        else if (_habits.switchesDeck && chance(0.002))
            switchDeck();
    }

    /// The user's gestures up to the next send, unless something comes between.
    void move() {
        // The table must agree before the user touches it, as staged cards would no longer lie
        // where the dealer has them.
        compare();
        // The order of the hand is not compared, so sorting cannot cause a difference.
        if (chance(0.1))
            _client.tap(chance(0.5) ? "sortSets_btn" : "sortRuns_btn");
        if (_habits.undoes && mayDisrupt() && _client.shows("undo_pickup_btn") && chance(0.4))
            return undoPickup();

        const std::vector<host::Gesture> gestures = _player.plan();
        if (gestures.empty())
            return timeOut();
        // An interruption drops the rest of the plan, and the next step makes a new one from
        // whatever is then on the table.
        for (const host::Gesture& gesture : gestures) {
            if (interrupt())
                return;
            _player.perform(gesture);
        }
        // The gestures are done, but the client has not been advanced since, so the cut hits a
        // move still under way.
        if (_habits.losesConnection && mayDisrupt() && chance(0.03))
            return cutConnection("cut under a move");
        // The dealer's answer reaches _history through note(), so growth during the advance is the
        // sign that the move went out.
        const std::size_t before = _history.size();
        _client.advance();
        require(dealer().faults().empty(), "the dealer refused " + Str::separated(dealer().faults(), ", "));
        require(_history.size() > before, "the client sent nothing");
    }

    /// Whether the plan has become void.
    bool interrupt() {
        if (!mayDisrupt())
            return false;
        // Staged moves triple the odds of trouble, from 0.03 to 0.09 for a cut, because they are
        // what a disruption can upset.
        const bool staged = _client.shows("undo_btn");
        const double weight = staged ? 3 : 1;
        // Does not void the plan, so it falls through to the other disruptions, of which at most
        // one happens.
        if (_habits.switchesDeck && chance(0.03 * weight))
            switchDeck();
        if (_habits.undoes && staged && chance(0.2))
            undo();
        else if (_habits.losesConnection && chance(0.03 * weight))
            cutConnection(staged ? "cut with staged moves" : "cut at rest");
        else if (_habits.dawdles && chance(0.04 * weight))
            timeOut();
        else
            return false;
        return true;
    }

    /// A player who has spent half the turn on other things gets on with the move, so that the server need not make it.
    bool mayDisrupt() const {
        // With turns of 30 seconds the user may be disturbed while more than 15 are left. During
        // the others' turns there is no such limit.
        return !dealer().awaitsUser() || dealer().userTimeLeft() > dealer().options().turnTime / 2;
    }

    void undo() {
        if (_client.shows("undo_pickup_btn") && chance(0.5))
            return undoPickup();
        _history.emplace_back("undo");
        _client.tap("undo_btn.btn");
        _seen.insert("undo");
    }

    // Leaves no note of its own: the dealer's messages during the advance are the record.
    void undoPickup() {
        _client.tap("undo_pickup_btn.btn");
        _client.advance();
    }

    // Idles until the dealer stops waiting for the user.
    void timeOut() {
        _history.emplace_back("time-out");
        while (dealer().awaitsUser())
            _client.advance(STEP);
    }

    void switchDeck() {
        _history.emplace_back("deck switched");
        _player.switchDeck();
        _seen.insert("deck switched");
    }

    // The moment goes into _seen word for word, so it must match the spelling in mustShow(). In
    // half the cases up to 4.9 seconds then pass on the clock alone before the client is advanced.
    void cutConnection(const char* moment) {
        _history.emplace_back(moment);
        _seen.insert(moment);
        _client.host.tables.channel.drop();
        // The game goes on before the client notices.
        _client.clock.advance(chance(0.5) ? 0ms : _random() % 50 * STEP);
        _client.advance();
    }

    void compare() {
        const host::Round* const round = dealer().round();
        // Returning here leaves _compared false, so a later step tries again. The state is tested
        // first because the round is looked into only while one runs.
        if (dealer().state() != STATE_RUNNING || !(dealer().turnBegan() || round->phase == host::Round::Phase::over))
            return;
        // An open window could keep cards out of reach, and readHand() would miss them.
        _player.closeWindows();
        _compared = true;
        const TableState expected = stateOfDealer(dealer());
        // Walks the facts that the client offers, not the dealer's, so a fact left out is not
        // compared. One that the dealer lacks makes at() throw, which fails the visit too.
        const auto check = [&](const TableState& state, const std::string& where) {
            for (const auto& [fact, value] : state)
                require(value == expected.at(fact), fact + where + value + ", at the dealer " + expected.at(fact));
        };
        TableState models = stateInModels();
        // After a reshuffle the models' count of the stock is not held against the dealer's; a
        // count on the screen still is.
        if (round->reshuffled)
            models.erase("stock");
        check(models, " in the models: ");
        check(stateOnScreen(_client), " on the screen: ");
        if (!dealer().awaitsUser())
            for (const std::string button : {"pass_btn", "done_btn", "undo_btn", "undo_pickup_btn"})
                require(!_client.shows(button), button + " shows out of turn");
        require(_client.errors.empty(), "uncaught: " + Str::separated(_client.errors, ", "));
    }

    static void require(bool condition, const std::string& failure) {
        if (!condition)
            throw std::runtime_error(failure);
    }

    // Each call uses up random numbers, so a new call shifts every later choice of a seed.
    bool chance(double share) { return std::bernoulli_distribution{share}(_random); }
    host::Dealer& dealer() const { return _player.dealer(); }

    const int _gameId;
    const Habits _habits;
    std::mt19937 _random;
    Seen& _seen;
    std::vector<std::string> _history;
    /// The dealer has said nothing since the last comparison.
    bool _compared = false;
    // Declared after the members that watchedDealers() and note() use, so these exist before the
    // client and outlive it.
    HostedClient _client;
    TablePlayer _player;
};

// The visit is built outside the try block so that its client is still there to be pictured. A
// failure does not keep the next seeds from being played.
void visit(int gameId, unsigned seed, Seen& seen) {
    Visit visit{gameId, seed, seen};
    try {
        visit.play();
    } catch (const std::exception& error) {
        const std::string picture =
            QDir::tempPath().toStdString() + "/kestrova-" + Str::of(gameId) + "-" + Str::of(seed) + ".png";
        visit.client().screenshot(picture);
        ADD_FAILURE() << "seed " << seed << ": " << error.what() << "\nThe screen is in " << picture << ". Before it:\n"
                      << visit.history();
    }
}

struct Game {
    int id = 0;
    std::vector<unsigned> seeds;
    /// Besides draw, pickup, meld, add and discard, each of which the user and an opponent must have made.
    std::vector<int> commands;
    // Table kinds, player counts and events expected of this game alone, spelled as Visit notes
    // them. "table 11" is command 11 with seat 0 as the actor.
    Seen specialities;

    /// What the seeds must bring between them. After a change to the dealer they may have to be chosen anew.
    Seen mustShow() const {
        Seen all = specialities;
        all.insert({"cards", "tiles", "server discard", "undo", "cut in an animation", "cut with staged moves",
                    "deck switched", "another table"});
        // Rummy, with no commands of its own, must show 20 things: 2 specialities, the 8 above,
        // and 5 commands by both sides.
        for (const std::vector<int>& list : {commands, {CMD_DRAW, CMD_PICKUP, CMD_MELD, CMD_ADD, CMD_DISCARD}})
            for (const int command : list)
                all.insert({"user " + Str::of(command), "opponent " + Str::of(command)});
        return all;
    }
};

// Also names the tests, through PrintToStringParamName, so the names must be unique and made of
// letters, digits and underscores.
void PrintTo(const Game& game, std::ostream* out) {
    *out << GAME_NAMES_OPEN_GRAPH.at(game.id);
}

// The seeds of a game complement each other. In Gin only 27 asks for two players and for tiles, so
// dropping it would leave both unseen.
const Game games[] = {
    {GAME_ID_GIN, {1, 26, 27, 103}, {CMD_PASS, CMD_KNOCK, CMD_DONE}, {"ring", "trainer", "2 players"}},
    {GAME_ID_OKLAHOMA, {1, 14, 81, 174}, {CMD_PASS, CMD_KNOCK, CMD_DONE}, {"tournament", "3 players"}},
    {GAME_ID_RUMMY, {1, 5, 14}, {}, {"reshuffle", "4 players"}},
    {GAME_ID_RUMMY51, {1, 3, 14}, {CMD_SWITCH}, {"trainer", "tournament"}},
    {GAME_ID_RUMMY40, {1, 2, 4}, {CMD_SWITCH}, {"undone pickup", "4 players"}},
    // 1043 cuts the line and undoes for half its turn.
    {GAME_ID_BURRACO, {1, 2, 45, 1043}, {CMD_SWITCH, CMD_MOVE_SIDE_STOCK}, {"table 11"}},
    {GAME_ID_CANASTA, {1, 2, 12, 52}, {CMD_VALIDATE_PICKUP, CMD_DONE}, {"undone pickup"}},
};

class WholeGames : public testing::TestWithParam<Game> {};

/// KESTROVA_SEEDS=17 or KESTROVA_SEEDS=100-299 plays those seeds instead, and tells what each has brought.
TEST_P(WholeGames, TheClientAgreesWithTheDealerAfterEveryTurn) {
    const Game& game = GetParam();
    Seen seen;
    if (const char* const chosen = std::getenv("KESTROVA_SEEDS")) {
        // "17" gives a single piece that is both front and back, so the loop runs once; "100-299"
        // plays 200 seeds.
        const std::vector<std::string> ends = Str::split(chosen, '-');
        for (int seed = Number::integer(ends.front()); seed <= Number::integer(ends.back()); ++seed) {
            // Cleared for each seed so that the printed list is that seed's own. Coverage is not
            // demanded on this path.
            seen.clear();
            visit(game.id, static_cast<unsigned>(seed), seen);
            std::cout << "seed " << seed << " brought " << Str::separated(std::vector(seen.begin(), seen.end()), ", ")
                      << '\n';
        }
        return;
    }
    for (const unsigned seed : game.seeds)
        visit(game.id, seed, seen);
    EXPECT_THAT(seen, testing::IsSupersetOf(game.mustShow()));
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGames, testing::ValuesIn(games), testing::PrintToStringParamName());

} // namespace
} // namespace kestrova
