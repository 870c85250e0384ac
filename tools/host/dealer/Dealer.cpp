/*
 * Runs a table as a chain of timers and messages. Joining starts a countdown, which deals a round;
 * a turn then goes through announceTurn, startTurn, awaitMove and play, until the round is over
 * and finishRound either counts down to the next one or ends the game. The moves of the user, the
 * opponents and the time-out all pass through play, which lets the round apply them, echoes the
 * result to the client and sets the next wait. One timer handle holds whatever wait is current.
 */
#include "host/dealer/Dealer.h"

#include "common/utils/KSTrace.h"
#include "host/dealer/Strategy.h"
#include "platform/data/Number.h"

#include <algorithm>

namespace kestrova::host {

using namespace Consts;

namespace {

// How long the client shows things, with some to spare.
constexpr Millis HIGH_CARD_TIME = 4s;
constexpr Millis DEALT_CARD_TIME = 150ms;
constexpr Millis RED_THREE_TIME = 1200ms;
constexpr Millis CARD_FLIGHT_STEP = 200ms;
/// The user's turn begins without "B8" after this.
constexpr Millis ACKNOWLEDGEMENT_TIME = 10s;

constexpr int TIME_OUTS_TO_AUTO_PLAY = 2;
constexpr int FREEROLL_PRIZE = 3000;
constexpr int XP_FOR_WIN = 60;
constexpr int XP_FOR_LOSS = 20;
constexpr int XP_PER_LEVEL = 100;

bool isPileGame(int gameId) {
    return gameId == GAME_ID_BURRACO || gameId == GAME_ID_CANASTA;
}

// The third parameter has two meanings: with CMD_MELD it is the type of the new meld, with the
// other commands the id of a meld.
Move moveOf(const Message& message) {
    enum Param { command = 1, cards, meldIdOrType, pos };
    Move move{.command = message.integer(command), .cards = message.text(cards), .pos = message.text(pos)};
    if (move.command == CMD_MELD)
        move.meldType = message.text(meldIdOrType);
    else
        move.meldId = message.integer(meldIdOrType);
    return move;
}

} // namespace

Dealer::Dealer(TableOrder order, Account& account, Send send, const DealerOptions& options)
    : _order(std::move(order)), _options(options), _account(account), _send(std::move(send)), _random(options.seed) {
    seatPlayers();
}

// The lambda is mutable because its own copy of the options carries the seed from table to table:
// starting at 1, the second table gets 2. A refused order returns early and uses up no seed.
TableFactory Dealer::factory(DealerOptions options) {
    return [options](const TableOrder& order, Account& account, Send send) mutable -> std::unique_ptr<HostedTable> {
        if (std::ranges::count(VALID_GAME_IDS, order.gameId) == 0 || order.stake < 0)
            return nullptr;
        auto dealer = std::make_unique<Dealer>(order, account, std::move(send), options);
        ++options.seed;
        return dealer;
    };
}

void Dealer::receive(const Message& message) {
    const std::string& code = message.code();
    if (code == "B1") {
        // Moves still held back are dropped, as the client starts again from the snapshot, which
        // does not show them.
        _userMoves.clear();
        send("B1", {_order.tableId});
        sendSnapshot();
    } else if (code == "B5") {
        join();
    } else if (code == "BA") {
        takeUserMove(message);
    } else if (code == "BE" && isOnAutoPlay()) {
        setUserStatus(PLAYER_STATUS_IN);
        // If the user's turn is already running, this replaces the short wait of auto-play with
        // what is left of the turn.
        if (awaitsUser())
            awaitMove({});
    } else if (code == "BU" || code == "BD") {
        send(code, {_order.tableId});
    }
    // A client that has just rejoined has nothing to acknowledge.
    if ((code == "B8" || code == "B1") && std::exchange(_awaitsAcknowledgement, false))
        startTurn();
}

// The number of players is fixed at two for Burraco and Canasta. Elsewhere the option counts, held
// between 2 and 4, so 6 becomes 4, and 0 gives the usual number: 2 for a trainer, Gin or Oklahoma,
// else 4 in a tournament and 3 at a ring table.
void Dealer::seatPlayers() {
    const bool isTrainer = _order.type == TYPE_TRAINER;
    const bool isForTwo = isTrainer || _order.gameId == GAME_ID_GIN || _order.gameId == GAME_ID_OKLAHOMA;
    const int usual = isForTwo ? 2 : isTournament() ? 4 : 3;
    const int count = isPileGame(_order.gameId) ? 2 : std::clamp(_options.players ? _options.players : usual, 2, 4);

    constexpr const char* names[] = {"Marta", "Jonas", "Noa"};
    _players.push_back(
        {.seat = 1, .name = _account.name, .extUserId = _account.extUserId, .status = PLAYER_STATUS_OUT});
    for (int i = 1; i < count; ++i) {
        // Two players face each other.
        _players.push_back({.seat = count == 2 ? 3 : i + 1,
                            .name = std::string{isTrainer ? "Trainer " : ""} + names[i - 1],
                            .extUserId = "opponent" + Str::of(i),
                            .status = PLAYER_STATUS_NEXT});
    }
}

void Dealer::join() {
    enum Verdict { accepted = 1, notEnoughChips = 2 };
    // A second "B5" during the countdown or a round must not take the buy-in again.
    if (_state != STATE_WAITING)
        return;
    if (_account.balance < buyIn())
        return send("B5", {_order.tableId, notEnoughChips});
    _account.balance -= buyIn();
    send("B5", {_order.tableId, accepted, _account.balance});
    for (Seated& player : _players)
        player.points = 0;
    beginCountdown();
}

void Dealer::beginCountdown() {
    _state = STATE_COUNTDOWN;
    for (Seated& player : _players)
        player.status = PLAYER_STATUS_NEXT;
    sendStatus();
    // The snapshot works out the rest of the countdown from this moment.
    _waitingSince = Clock::current().now();
    _timer = after(_options.countdown, [this] { startRound(); });
}

void Dealer::startRound() {
    _state = STATE_RUNNING;
    ++_roundNumber;
    _timeOutsInRow = 0;
    std::vector<int> seats;
    for (Seated& player : _players) {
        player.status = PLAYER_STATUS_IN;
        seats.push_back(player.seat);
    }
    sendStatus();

    // The shuffle decides the new seats. Players keep their places in the list, with the user
    // first, and only their seat numbers change.
    std::ranges::shuffle(seats, _random);
    _round.emplace(_order.gameId, seats, _random);
    // The stock is one string with a fixed length for each card, so the cut falls between cards.
    // The minimum keeps a large option from lengthening the stock.
    if (_options.stockSize)
        _round->stock.resize(std::min(*_options.stockSize, _round->stockSize()) * CardCode::LENGTH);
    constexpr const char* highCardOfSeat[] = {"", "KS", "0D", "7C", "4H"};
    std::vector<Row> draw;
    int redThrees = 0;
    for (std::size_t i = 0; i < _players.size(); ++i) {
        // Each row tells a player's old seat, new seat and high card. The card is for show and
        // goes with the new seat: a user who moves from seat 1 to seat 3 has drawn "7C".
        Round::Player& dealt = _round->players.at(seats[i]);
        dealt.points = _players[i].points;
        draw.push_back(
            {std::exchange(_players[i].seat, seats[i]), seats[i], highCardOfSeat[seats[i]], dealt.redThrees});
        redThrees = std::max(redThrees, CardCode::count(dealt.redThrees));
    }
    const Round::Player& own = _round->players.at(userSeat());
    send("B7", {_order.tableId, draw, _round->pile, _round->handSize(), own.dealt, "", _round->stockSize(), "", "", "",
                "", own.replacements, _account.freerollMeter});

    // For example, hands of 10 cards for three players take 4 s + 30 * 150 ms = 8.5 s. If the
    // player with the most red threes has two, the turn starts 2.4 s later still.
    const Millis dealTime = HIGH_CARD_TIME + _round->handSize() * std::ssize(seats) * DEALT_CARD_TIME;
    // The client acknowledges the deal before it has replaced the red threes.
    if (redThrees > 0 || _round->turn != userSeat())
        _timer = after(dealTime + redThrees * RED_THREE_TIME, [this] { startTurn(); });
    else
        announceTurn(dealTime);
}

// Only the user's turn waits for "B8". The timer starts it anyway if none comes, and allows for
// the time the client still needs to show the last move.
void Dealer::announceTurn(Millis settling) {
    if (_round->turn != userSeat())
        return startTurn();
    _awaitsAcknowledgement = true;
    _timer = after(settling + ACKNOWLEDGEMENT_TIME, [this] { startTurn(); });
}

// The flag is cleared first, so that a "B8" that comes after the timer cannot start the same turn
// again. The turn's clock runs from here.
void Dealer::startTurn() {
    _awaitsAcknowledgement = false;
    _turnBegan = true;
    _waitingSince = Clock::current().now();
    send("B9", {_order.tableId, _round->turn, _round->stockIsFresh() ? 1 : 0});
    awaitMove({});
}

// Called at the start of a turn and again after each move that leaves the turn with the same seat.
// With 30 s of a 45 s turn gone, the user gets 15 s more, but never less than the cards need to
// settle.
void Dealer::awaitMove(Millis settling) {
    if (_round->turn != userSeat())
        _timer = after(settling + _options.thinkTime, [this] { takeOpponentMove(); });
    else if (isOnAutoPlay())
        _timer = after(settling + _options.thinkTime, [this] { timeOut(); });
    else // The whole turn has one time, as the seat's turn clock shows it from "B9": a draw does not renew it.
        _timer = after(std::max(settling, userTimeLeft()), [this] { timeOut(); });
}

Millis Dealer::userTimeLeft() const {
    if (!awaitsUser())
        return {};
    return std::max(Millis{}, _options.turnTime - (Clock::current().now() - _waitingSince));
}

// A meld and an add are held, and the discard after them plays all three in order. Each is tried
// by itself, so a refused one does not stop those behind it.
void Dealer::takeUserMove(const Message& message) {
    _userMoves.push_back(message);
    const int command = moveOf(message).command;
    if (command != CMD_MELD && command != CMD_ADD && command != CMD_SWITCH)
        for (const Message& move : std::exchange(_userMoves, {}))
            playUserMove(move);
}

void Dealer::playUserMove(const Message& message) {
    try {
        // This also guards the first deal: before it there is no round to play on, and no turn has
        // begun.
        if (!_turnBegan)
            throw IllegalMove{"no turn has begun"};
        play(userSeat(), moveOf(message));
        // Reached only when the move was accepted, so a refused move does not break a row of
        // time-outs.
        _timeOutsInRow = 0;
    } catch (const IllegalMove& fault) {
        _faults.push_back(message.describe() + ": " + fault.what());
        KSTrace::trace(this, KSTrace::FLOW_LOG_GORUP_ID, "refused", _faults.back());
    }
}

// A plan is made when the last one is used up, then played one move to a timer, so that the client
// can show them one by one. It must hold at least one move, as the front is taken unchecked.
void Dealer::takeOpponentMove() {
    if (_opponentMoves.empty()) {
        const Plan plan = planMoves(*_round);
        _opponentMoves.assign(plan.moves.begin(), plan.moves.end());
    }
    const Move move = _opponentMoves.front();
    _opponentMoves.pop_front();
    play(_round->turn, move);
}

void Dealer::timeOut() {
    _userMoves.clear();
    // One forced move need not end the turn, so they go on until it has passed to another seat.
    // Each sets a timer, and the last one set is the one that stands.
    while (_round->turn == userSeat())
        play(userSeat(), _round->forcedMove(), true);
    // Equality rather than "at least" means that the time-outs of auto-play itself, the third and
    // later, do not send the status again.
    if (++_timeOutsInRow == TIME_OUTS_TO_AUTO_PLAY)
        setUserStatus(PLAYER_STATUS_AUTO);
}

// An illegal move throws out of the round before anything is echoed. Cards in flight delay what
// follows, so a draw of two adds 400 ms, while melds add nothing.
void Dealer::play(int seat, const Move& move, bool forced) {
    Millis settling{};
    for (const Echo& echo : _round->play(seat, move)) {
        sendEcho(echo, forced);
        if (echo.move.command != CMD_MELD)
            settling += CardCode::count(echo.move.cards) * CARD_FLIGHT_STEP;
    }
    if (_round->turn == seat)
        return awaitMove(settling);
    _turnBegan = false;
    if (_round->phase == Round::Phase::over)
        _timer = after(settling + _options.thinkTime, [this] { finishRound(); });
    else
        announceTurn(settling);
}

void Dealer::setUserStatus(const char* status) {
    user().status = status;
    // Without this the count would stay at 2 or more after auto-play, and the next time-outs would
    // step past the equality test in timeOut.
    if (!isOnAutoPlay())
        _timeOutsInRow = 0;
    sendStatus();
}

void Dealer::finishRound() {
    for (Seated& player : _players)
        player.points += _round->score(player.seat);
    // A ring or trainer game ends with its round. A tournament ends once the highest total reaches
    // the limit, whoever that is: with 120, 40 and 75 and a limit of 100 it is over, and where low
    // points are better, 40 wins.
    const bool isGameOver = !isTournament() || std::ranges::max(_players, {}, &Seated::points).points >= pointsLimit();
    // Pile games rank the most points first, the others the fewest. The sort is stable and the
    // user is first in the list, so the user wins a tie.
    const auto rankedBy = [this](auto points) {
        std::vector<Seated> ranked = _players;
        std::ranges::stable_sort(
            ranked, {}, [&](const Seated& player) { return _round->isPileGame() ? -points(player) : points(player); });
        return ranked;
    };
    const auto standings = rankedBy([](const Seated& player) { return player.points; });
    const auto winnings = [&](const Seated& player) {
        return isGameOver && player.seat == standings[0].seat ? prize() : 0;
    };
    // This comes before the messages, because they report the rank, level and experience after the
    // game.
    if (isGameOver)
        finishGame(standings[0].seat == userSeat());

    std::vector<Row> results;
    // The rows are ordered by this round's score, but the winnings in them follow the total.
    for (const Seated& player : rankedBy([this](const Seated& player) { return _round->score(player.seat); }))
        results.push_back({player.name, player.seat, _round->players.at(player.seat).hand, _round->score(player.seat),
                           player.points, winnings(player), player.extUserId});
    // Round 1 of 1 makes the client apply the outcome, which in a tournament is left to "BI".
    const Account& own = _account;
    send("BB", {_order.tableId, results, _roundNumber, "", isTournament() ? 0 : 1, 0, "", "", "", own.rank, own.level,
                own.xp, own.levelXp});
    if (!isGameOver)
        return beginCountdown();

    if (isTournament()) {
        std::vector<Row> payouts;
        for (const Seated& player : standings)
            payouts.push_back({player.name, "", "", player.points, winnings(player), player.extUserId});
        send("BI", {_order.tableId, payouts, "", own.rank, own.level, own.xp, own.levelXp});
    }
    // A ring or trainer table goes back to waiting, so another "B5" can start a new game. A
    // finished tournament stays closed, since join acts only in the waiting state.
    _state = isTournament() ? STATE_FINISH : STATE_WAITING;
    for (Seated& player : _players)
        player.status = PLAYER_STATUS_NEXT;
    setUserStatus(PLAYER_STATUS_OUT);
}

void Dealer::finishGame(bool userWon) {
    Account& own = _account;
    own.balance += userWon ? prize() : 0;
    ++own.gamesPlayed;
    own.gamesWon += userWon ? 1 : 0;
    own.xp += userWon ? XP_FOR_WIN : XP_FOR_LOSS;
    // The level is raised before it is multiplied: at level 1 with a threshold of 100, reaching
    // 100 makes it level 2 with a threshold of 300. One game raises it by one level at most.
    if (own.xp >= own.levelXp)
        own.levelXp += ++own.level * XP_PER_LEVEL;
    // The rank is the position of the last threshold that the level has reached. With thresholds
    // 0, 5 and 10, level 7 would give rank 1. The maximum keeps a rank already held from falling.
    const auto nextRank = std::ranges::upper_bound(RANK_LEVELS, own.level);
    own.rank = std::max(own.rank, static_cast<int>(nextRank - RANK_LEVELS.begin()) - 1);
}

bool Dealer::isTournament() const {
    return _order.type != TYPE_TRAINER && _order.gameType != GAME_TYPE_RING;
}

int Dealer::pointsLimit() const {
    return isPileGame(_order.gameId) ? 1500 : 100;
}

int Dealer::buyIn() const {
    return _order.type == TYPE_TRAINER ? 0 : _order.stake;
}

// The winner takes all the stakes: 500 at a table of four pays 2000. A stake of 0 pays the fixed
// prize instead.
int Dealer::prize() const {
    if (_order.stake == 0)
        return FREEROLL_PRIZE;
    return Number::integer(static_cast<double>(_order.stake) * static_cast<double>(_players.size()));
}

} // namespace kestrova::host
