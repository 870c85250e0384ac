#pragma once

#include "models/ActivePlayerModel.h"
#include "models/SeatModel.h"
#include "platform/display/Geometry.h"

#include <array>
#include <map>
#include <span>

namespace kestrova {

/// The current table: which it is, its terms, its seats and whose turn it is. One object serves every table.
class TableModel : public BlockableModel {
public:
    static constexpr int SEAT_COUNT = 4;

    TableModel();

    /// The seats without the empty slot: bottom, left, top, right.
    std::span<const Ref<SeatModel>, SEAT_COUNT> seats() const { return std::span{seatModelArray}.last<SEAT_COUNT>(); }

    /// One of `Consts::STATE_*`; empty once the table is cleared.
    const std::string& tableState() const { return _tableState; }
    /// A change raises `TABLE_STATE_UPDATE` with the `std::string`; blockable.
    void setTableState(std::string state);

    /// The server's number of the seat whose turn it is; 0 for none.
    int currentPlayerSeatId() const { return _currentPlayerSeatId; }
    /// A seat above 0 raises `CURRENT_PLAYER_CHANGE` with the `int`; blockable.
    void setCurrentPlayerSeatId(int seatId);

    int roundNumber() const { return _roundNumber; }
    /// Raises `ROUND_NUMBER_UPDATE` with the `int`; blockable.
    void setRoundNumber(int number);

    /// The deck style: `TWO_COLORS_DECK`, `FOUR_COLORS_DECK` or `TILES_DECK`.
    int userCradsTypeSelection() const { return _userCradsTypeSelection; }
    /// A change raises `DECK_SETTINGS_UPDATE` with the new and the old `int`.
    void setUserCradsTypeSelection(int style);

    /// Slot 0 is null; 1 to 4 are bottom, left, top and right.
    const std::array<Ref<SeatModel>, SEAT_COUNT + 1> seatModelArray;
    /// The user, from being seated at this table until its seats are cleared; null before.
    Ref<ActivePlayerModel> activePlayer;
    int numberOfPlayers = 0;
    /// Where each seat's hand lies on the screen, by the seat's `dir`.
    std::map<std::string, Point, std::less<>> handsPositions;

    // Where the table is.
    std::string tableId;
    std::string serverId;
    std::string host;
    int port = 0;
    std::string TableVersion = "0.1";

    // What is played, and for what.
    int gameId = 0;
    /// One of `Consts::TYPE_*`.
    std::string tableType;
    /// One of `Consts::MODE_*`.
    std::string tableMode;
    std::string category;
    int maxPlayers = 0;
    int numCardsToDeal = 0;
    int eliminationThreshold = 0;
    bool passwordProtected = false;
    double schedualID = 0;
    double stake = 0;
    double minStake = 0;
    double maxStake = 0;
    double fee = 0;
    double potConterbution = 0;
    int wagerType = 0;
    double wager1 = 0;
    double wager2 = 0;
    double wagerFee = 0;

    // Seconds. What is left is as of the last snapshot.
    double turnTime = 0;
    double turnTimeLeft = 0;
    int roundTimerTime = 0;
    int roundTimerTimeLeft = 0;

    int currentNumberRound = 0;
    int totalNumberOfRounds = 0;
    /// Somebody has knocked in this round.
    bool lastGinTurn = false;
    /// The start of a round is seating the players anew.
    bool inReassign = false;

    // The user's outcome of the game that has just ended.
    bool win = false;
    int winAmount = 0;

private:
    std::string _tableState;
    int _currentPlayerSeatId = 0;
    int _roundNumber = 0;
    int _userCradsTypeSelection = Consts::TWO_COLORS_DECK;
};

} // namespace kestrova
