/*
 * Turns the dealer's state into the messages that the client reads, without changing the game. The
 * roster serves both the status and the snapshot; moves go out as echoes, with the opponents'
 * hidden cards masked. The snapshot is gathered as a map from position to value, to which a
 * running round adds its part, and is then written out as one row with the gaps left empty.
 */
#include "host/dealer/Dealer.h"

#include <cmath>

namespace kestrova::host {

using namespace Consts;

namespace {

/// The parameters of "B2".
namespace Snapshot {
// The numbers are positions in the row, so a new entry must not shift the ones after it. Position
// 38 has two names, one for tournaments and one for ring tables, and a snapshot fills it under
// only one of them.
enum Param {
    tableId = 0,
    mode,
    state,
    roster,
    turnTime,
    roundNumber,
    turnPercentGone = 7,
    turn,
    pile,
    cardCounts,
    melds,
    hand,
    taken,
    knockCard,
    deadwoods,
    upCard,
    passStatus,
    stockSize = 19,
    sideStocks = 21,
    sideStockOpen,
    redThrees,
    pickupOpen,
    stake = 27,
    maxPlayers,
    tournamentCountdown = 37,
    tournamentCountdownLeft,
    ringCountdown = 38,
    ringCountdownLeft,
    totalRounds,
    currentRound,
    pointsLimit = 50,
    count,
};
}

// During the offer the seat number is compared with the seat to move: with seat 3 to move, seat 1
// may only draw, while seat 3 may pass or pick up.
int passStatusOf(const Round& round, int seat) {
    if (round.phase == Round::Phase::offer)
        return seat < round.turn ? DRAW_ALLOWED : PASS_PICKUP_ALLOWED;
    return round.phase == Round::Phase::drawOnly ? DRAW_ALLOWED : DRAW_PICKUP_ALLOWED;
}

/// What the others see of cards that go into a hand.
std::string concealed(const Round& round, std::string_view cards) {
    std::string shown;
    // Each card is replaced singly, so the client can still count them. In Canasta red threes stay
    // visible.
    for (const std::string& card : CardCode::split(cards))
        shown += round.isCanasta() && CardCode::isRedThree(card) ? card : CardCode::HIDDEN;
    return shown;
}

} // namespace

void Dealer::send(const std::string& code, Row params) const {
    _send(Message{code, _account.loginToken, std::move(params)});
}

std::vector<Row> Dealer::roster() const {
    std::vector<Row> records;
    for (const Seated& player : _players) {
        // The user is recognised by address, which works only because the loop takes the players
        // by reference; a copy would never match.
        const bool isUser = &player == &user();
        records.push_back({player.seat, player.name, isUser ? _account.gender : "", player.points, player.status, 0,
                           buyIn(), player.extUserId, isUser ? _account.rank : 2, isUser ? _account.extAvatarId : "",
                           isUser ? _account.skinId : ""});
    }
    return records;
}

void Dealer::sendStatus() const {
    send("B6", {_order.tableId, _state, roster()});
}

void Dealer::sendEcho(const Echo& echo, bool forced) const {
    const Move& move = echo.move;
    // Only what an opponent takes from the stock or a side stock is hidden. The user's own cards
    // and the other moves go out as they are.
    const bool isSecret = echo.seat != userSeat() && (move.command == CMD_DRAW || move.command == CMD_MOVE_SIDE_STOCK);
    const std::string cards = isSecret ? concealed(*_round, move.cards) : move.cards;
    const std::string pos = move.pos.empty() ? "n" : move.pos;
    Row params{_order.tableId, echo.seat,     move.command, echo.nextSeat, cards,
               move.meldId,    move.meldType, pos,          echo.deadwood};
    // A discard made by the time-out carries one more parameter; other forced moves look like
    // ordinary ones.
    if (forced && move.command == CMD_DISCARD)
        params.add(1);
    send("BA", std::move(params));
}

void Dealer::sendSnapshot() const {
    // The moment waited from is the start of the countdown or of the turn, depending on the state,
    // so each value below uses it only in its own state and is 0 otherwise.
    const Millis waited = Clock::current().now() - _waitingSince;
    // Rounded up, so 3.8 s left is sent as 4, and 0 appears only when the time has run out.
    const double countdownLeft = _state == STATE_COUNTDOWN ? std::ceil((_options.countdown - waited) / 1s) : 0;
    std::map<int, Field> fields{
        {Snapshot::tableId, _order.tableId},
        {Snapshot::mode, isTournament() ? MODE_SINGLE : MODE_RING},
        {Snapshot::state, _state},
        {Snapshot::roster, roster()},
        {Snapshot::turnTime, _options.turnTime.count()},
        {Snapshot::roundNumber, _roundNumber},
        {Snapshot::turnPercentGone, _turnBegan ? std::floor(100 * (waited / _options.turnTime)) : 0},
        {Snapshot::passStatus, _state == STATE_RUNNING ? passStatusOf(*_round, userSeat()) : DRAW_PICKUP_ALLOWED},
        {Snapshot::stake, _order.stake},
        {Snapshot::maxPlayers, _players.size()},
    };
    if (isTournament())
        fields.insert({{Snapshot::tournamentCountdown, _options.countdown.count()},
                       {Snapshot::tournamentCountdownLeft, countdownLeft},
                       {Snapshot::pointsLimit, pointsLimit()}});
    else
        fields.insert({{Snapshot::ringCountdown, _options.countdown.count()},
                       {Snapshot::ringCountdownLeft, countdownLeft},
                       {Snapshot::totalRounds, 1},
                       {Snapshot::currentRound, 1}});
    // The last round is kept after it ends, so the state, not the presence of a round, decides
    // whether it is described.
    if (_state == STATE_RUNNING)
        describeRound(fields);

    Row params;
    // Positions that nobody has set get an empty string, which keeps the later ones in place. The
    // row has 51 parameters whatever the state.
    for (int position = 0; position < Snapshot::count; ++position)
        params.add(fields.try_emplace(position, "").first->second);
    send("B2", std::move(params));
}

void Dealer::describeRound(std::map<int, Field>& snapshot) const {
    const Round& round = *_round;
    std::vector<Row> cardCounts;
    std::vector<Row> deadwoods;
    std::vector<Row> redThrees;
    for (const auto& [seat, player] : round.players) {
        cardCounts.push_back({seat, CardCode::count(player.hand)});
        // Players without a deadwood value or red threes are left out of those lists, while the
        // card counts name every seat.
        if (player.deadwood)
            deadwoods.push_back({seat, *player.deadwood});
        if (!player.redThrees.empty())
            redThrees.push_back({seat, player.redThrees});
    }
    std::vector<Row> melds;
    for (const LaidMeld& meld : round.melds)
        melds.push_back({meld.owner, meld.id, meld.cards, meld.type});

    // The client expects the whole of its open pickup in the hand, and puts the rest of the pile back itself.
    const Round::Player& own = round.players.at(userSeat());
    const bool isUsersTurn = round.turn == userSeat();
    const bool holdsPile = isUsersTurn && round.pickupOpen;
    // The seat to move is 0 while no turn is announced, as during the deal. A turn that waits for
    // its acknowledgement counts as announced, since the "B1" that asked for this snapshot starts
    // it right afterwards.
    snapshot.insert({
        {Snapshot::turn, _turnBegan || _awaitsAcknowledgement ? round.turn : 0},
        {Snapshot::pile, holdsPile ? "" : round.pile},
        {Snapshot::cardCounts, cardCounts},
        {Snapshot::melds, melds},
        {Snapshot::hand, holdsPile ? own.hand + round.pile : own.hand},
        {Snapshot::taken, isUsersTurn ? round.taken + (round.pickedUp ? "*" : "") : ""},
        {Snapshot::knockCard, round.knockCard},
        {Snapshot::deadwoods, deadwoods},
        {Snapshot::upCard, round.upCard},
        {Snapshot::stockSize, round.stockSize()},
        {Snapshot::sideStocks, round.sideStocks.size()},
        {Snapshot::sideStockOpen, own.sideStockTaken ? 0 : 1},
        {Snapshot::redThrees, redThrees},
        {Snapshot::pickupOpen, holdsPile ? 1 : 0},
    });
}

} // namespace kestrova::host
