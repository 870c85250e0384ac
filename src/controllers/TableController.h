#pragma once

#include "common/communication/Row.h"
#include "models/MeldModel.h"
#include "views/animation/CardFlights.h"

#include <map>

namespace kestrova {

class ActivePlayerHandView;
class PlayerModel;
class SeatBottomView;
class SeatController;
class SeatModel;
class TableModel;
class TableView;

/// A seated player as the table server describes one.
struct PlayerRecord {
    static PlayerRecord read(const Row& row);

    int seat = 0;
    std::string name;
    std::string gender;
    int points = 0;
    std::string status;
    std::string avatarId;
    int buyIn = 0;
    std::string extUserId;
    int rank = 0;
    std::string extAvatarId;
    std::string skinId;
};

/// Where a game that has ended leaves the user.
struct GameOutcome {
    int rank = 0;
    int level = 0;
    int xp = 0;
    int levelXp = 0;
    bool won = false;
    int chipsWon = 0;
};

/// The current table: joins it, keeps its seats, takes the undo snapshot, and clears it after a round.
class TableController {
public:
    explicit TableController(Ref<TableModel> model);

    /// Connects to the server of the table that the model names, and makes the rules of its game.
    void connectTable();
    void sendConnectToTable() const;
    /// Sends a message that says no more than the table's id.
    void send(std::string code) const;
    bool tableShown() const;

    /// A record whose seat does not exist is ignored.
    void addPlayer(const PlayerRecord& record);
    static void updatePlayer(PlayerModel& player, const PlayerRecord& record);
    void removePlayer(int seatId);
    /// Brings the model's number of players in line with its seats.
    void countPlayers();
    void shiftActivePlayerToBottom();

    /// Each is null when nothing matches. No player matches the first empty seat.
    Ref<SeatModel> getSeatByID(int id) const;
    Ref<SeatModel> getSeatByPlayer(const Ref<PlayerModel>& player) const;
    Ref<PlayerModel> playerAt(int seatId) const;
    /// The server's number of the user's seat; 0 for a watcher.
    int userSeatId() const;

    /// Null while no table is shown, and the hand also while the user does not sit at the bottom.
    Ref<SeatBottomView> ownSeatView() const;
    Ref<ActivePlayerHandView> handView() const;
    Cards selectedCards() const;

    /// Notes the user's hand and the melds as an undo will restore them.
    void takeSnapShot();
    static Melds copyMeldAreaMelds(const Melds& melds) { return copyMelds(melds); }

    void sortHandCardsByRank();
    void sortHandCardsBySuit();
    void ShowResultTable();
    std::string getGameNameByID(int id) const;

    void endGame(const GameOutcome& outcome);
    /// Takes the round's cards off the table; with `delayClear` the melds stay a while under the result board.
    void clearTable(bool delayClear = false);
    /// Clears the melds now, in place of a delayed clear.
    void clearMelds();
    void clearSeats();

    /// By the place on the screen.
    std::map<std::string, Ref<SeatController>, std::less<>> seatControllerMap;
    std::weak_ptr<TableView> view;
    /// Clearing the table stops them.
    CardFlights flights;

private:
    void setHostAndPortByServerId();
    Cards handAsArranged() const;
    void sortHand(bool (*before)(const CardModel&, const CardModel&));
    void announceOutcome(const GameOutcome& outcome);
    void clearUserRound();

    Ref<TableModel> _model;
    Handle _meldClearTimer;
};

} // namespace kestrova
