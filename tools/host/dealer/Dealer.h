#pragma once

#include "host/HostedTable.h"
#include "host/dealer/Round.h"
#include "platform/time/Clock.h"

#include <deque>

namespace kestrova::host {

struct DealerOptions {
    unsigned seed = 1;
    /// From 2 to 4; 0 for what is usual in the game. Burraco and Canasta are always for two.
    int players = 0;
    /// What an opponent takes for each move.
    Millis thinkTime = 900ms;
    std::chrono::seconds turnTime = 45s;
    std::chrono::seconds countdown = 5s;
    /// Cuts the stock down to this many cards after the deal, so that it runs out.
    std::optional<int> stockSize;
};

/// A table at which the user plays against simple opponents. A game at a ring table is one round; a tournament goes
/// on until somebody's points reach its limit. The user is seated at once, and plays after joining with "B5".
class Dealer final : public HostedTable {
public:
    Dealer(TableOrder order, Account& account, Send send, const DealerOptions& options = {});

    /// Makes a dealer for each order of a known game. Every table's seed is one more than the last one's.
    static TableFactory factory(DealerOptions options = {});

    void receive(const Message& message) override;

    /// The round under way or else the last one; null before the first deal.
    const Round* round() const { return _round ? &*_round : nullptr; }
    int userSeat() const { return user().seat; }
    /// One of `Consts::STATE_*`.
    const std::string& state() const { return _state; }
    /// False during the deal, and between a turn's last move and the next "B9".
    bool turnBegan() const { return _turnBegan; }
    /// Whether the user has been told to move, and nothing happens until the user does or the time is up.
    bool awaitsUser() const { return _turnBegan && _round->turn == userSeat() && !isOnAutoPlay(); }
    /// What is left of the time for the user's turn, which runs from "B9"; zero unless the dealer awaits the user.
    Millis userTimeLeft() const;
    const DealerOptions& options() const { return _options; }
    /// The user's moves that were refused, each with the reason.
    const std::vector<std::string>& faults() const { return _faults; }

private:
    struct Seated {
        int seat = 0;
        std::string name;
        std::string extUserId;
        std::string status;
        int points = 0;
    };

    // Between rounds.
    void seatPlayers();
    void join();
    void beginCountdown();
    void startRound();
    void finishRound();
    void finishGame(bool userWon);

    // Turns.
    void announceTurn(Millis settling);
    void startTurn();
    void awaitMove(Millis settling);
    void takeUserMove(const Message& message);
    void playUserMove(const Message& message);
    void takeOpponentMove();
    void timeOut();
    void play(int seat, const Move& move, bool forced = false);
    void setUserStatus(const char* status);

    // Messages.
    void send(const std::string& code, Row params) const;
    void sendStatus() const;
    void sendSnapshot() const;
    void sendEcho(const Echo& echo, bool forced) const;
    std::vector<Row> roster() const;
    void describeRound(std::map<int, Field>& snapshot) const;

    Seated& user() { return _players.front(); }
    const Seated& user() const { return _players.front(); }
    bool isOnAutoPlay() const { return user().status == Consts::PLAYER_STATUS_AUTO; }
    bool isTournament() const;
    int pointsLimit() const;
    int buyIn() const;
    int prize() const;

    const TableOrder _order;
    const DealerOptions _options;
    Account& _account;
    const Send _send;
    std::mt19937 _random;

    /// The user is first.
    std::vector<Seated> _players;
    std::string _state = Consts::STATE_WAITING;
    int _roundNumber = 0;
    std::optional<Round> _round;

    /// The one thing that the table waits for.
    Handle _timer;
    Millis _waitingSince{};
    /// "B9" has gone out for the seat to move.
    bool _turnBegan = false;
    bool _awaitsAcknowledgement = false;
    int _timeOutsInRow = 0;
    /// Melds, adds and switches wait for the command that closes them, so that a broken line cannot leave half a turn.
    std::vector<Message> _userMoves;
    std::deque<Move> _opponentMoves;
    std::vector<std::string> _faults;
};

} // namespace kestrova::host
