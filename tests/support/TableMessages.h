#pragma once

#include "common/Consts.h"
#include "common/communication/Message.h"

#include <map>

// What a table server says, in named fields. Lists of cards may have blanks between them: "5H 6H $J".
namespace kestrova {

inline constexpr char TEST_TABLE_ID[] = "7";

struct SnapshotMeld {
    int owner = 3;
    int id = 1;
    std::string cards;
    std::string type = Consts::MELD_TYPE_RUN;
};

/// "B2". By default the user sits in seat 1 of a running game of Rummy, faces seat 3, and is about to draw.
struct TableSnapshot {
    int gameId = Consts::GAME_ID_RUMMY;
    std::string mode = Consts::MODE_RING;
    std::string state = Consts::STATE_RUNNING;
    std::vector<int> seats{1, 3};
    /// 0 for a watcher.
    int userSeat = 1;
    /// Of the user, and of everybody else.
    std::string status = Consts::PLAYER_STATUS_IN;
    std::string othersStatus = Consts::PLAYER_STATUS_IN;
    int turn = 1;
    std::string hand;
    /// What the user has taken in this turn, with "*" after a pickup.
    std::string taken;
    std::string pile = "9C";
    std::vector<SnapshotMeld> melds;
    std::string knockCard;
    /// Oklahoma's first discard.
    std::string knockThreshold;
    int passStatus = Consts::DRAW_PICKUP_ALLOWED;
    int othersCards = 10;
    int stock = 30;
    int sideStocks = 2;
    bool sideStockTaken = false;
    bool pickupPending = false;
    /// By seat.
    std::map<int, std::string> redThrees;
    std::map<int, int> points;
    int turnTime = 30;
    int turnTimeLeft = 0;
    int stake = 250;
    int fee = 0;
    int maxPlayers = 4;
    int countdown = 10;
    int countdownLeft = 0;
    /// A hosted table has an id of its own.
    std::string tableId = TEST_TABLE_ID;

    std::string body() const;
    /// "B6" with the state and the players of this snapshot.
    std::string statusBody() const;
};

/// "BA". The acting seat keeps the turn unless `next` says otherwise.
struct Echo {
    int seat = 1;
    int command = 0;
    std::string cards;
    std::optional<int> next;
    int meld = 0;
    std::string type = Consts::MELD_TYPE_RUN;
    std::string end = "n";
    int deadwood = 0;
    bool byServer = false;

    std::string body() const;
};

/// "B7". Everybody gets as many cards as the user's hand has.
struct RoundStart {
    /// Old seat, new seat, high card, red threes.
    std::vector<Row> players{{1, 1, "KS", ""}, {3, 3, "4D", ""}};
    std::string hand;
    std::string upCard = "9C";
    int stock = 30;
    std::string replacements;
    int freerollMeter = 0;

    std::string body() const;
};

/// "5H 6H" as "5H6H", and back.
std::string joined(std::string_view cards);
std::string spaced(std::string_view codes);

} // namespace kestrova
