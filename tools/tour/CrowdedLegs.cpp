/*
 * Lays prepared, overfull tables and a long result over a running table, and takes pictures of
 * them. Each visit sits down, waits for the user's turn, sends the client a message through the
 * host's table channel, lets it settle, takes the picture and leaves. The host's own round is not
 * changed by this, so a visit must leave before play goes on. The visits share one tour and one
 * player, and each must end with leave so that the next can sit down.
 */
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "models/PlayerModel.h"
#include "models/SeatModel.h"
#include "models/TableModel.h"
#include "support/TableMessages.h"
#include "support/TablePlayer.h"
#include "tour/Tour.h"
#include "views/meldArea/MeldAreaView.h"
#include "views/table/TableView.h"

#include <span>

namespace kestrova {

using namespace Consts;

namespace {

// The type defaults to a run, so the tables below name it only for sets.
struct Meld {
    const char* cards;
    const char* type = MELD_TYPE_RUN;
};

/// Enough melds for a fourth row, owned by turns.
constexpr Meld RUMMY51_MELDS[] = {{"3H 4H 5H"},
                                  {"9S 0S JS QS"},
                                  {"AD 2D 3D"},
                                  {"6C 7C 8C"},
                                  {"0H JH QH KH"},
                                  {"4S 5S $J"},
                                  {"7D 8D 9D"},
                                  {"JC QC KC AC"},
                                  {"2H 3H 4H"},
                                  {"5D 6D 7D 8D"},
                                  {"KS KH KD", MELD_TYPE_SET},
                                  {"8S 8H 8C", MELD_TYPE_SET},
                                  {"QS QD QC", MELD_TYPE_SET},
                                  {"5C 5H 5S", MELD_TYPE_SET},
                                  {"9H 9C 9D 9S", MELD_TYPE_SET},
                                  {"AS AH AD", MELD_TYPE_SET},
                                  {"0C 0D 0S", MELD_TYPE_SET},
                                  {"6H 6S 6D", MELD_TYPE_SET},
                                  {"2C 2S 2D", MELD_TYPE_SET},
                                  {"JD JS JH", MELD_TYPE_SET}};

/// Seven of the user's and seven of the others', six of them long columns.
constexpr Meld BURRACO_OWN[] = {{"3H 4H 5H 6H 7H 8H 9H"},
                                {"5S 6S 7S 8S 9S 0S JS QS"},
                                {"4C 5C 6C 7C 8C 9C 0C JC"},
                                {"KC KS KH KD", MELD_TYPE_SET},
                                {"9D 0D JD QD"},
                                {"7D 7H 7C", MELD_TYPE_SET},
                                {"AH AS AC $J", MELD_TYPE_SET}};
constexpr Meld BURRACO_OTHERS[] = {{"6D 7D 8D 9D 0D JD QD KD AD"},
                                   {"3S 4S 5S 6S 7S 8S 2H"},
                                   {"8C 9C 0C JC QC KC AC"},
                                   {"QH QH QS QC", MELD_TYPE_SET},
                                   {"4D 5D 6D"},
                                   {"0H JH 2S KH"},
                                   {"5H 5C 5D", MELD_TYPE_SET}};

// Thirty cards, sent only in the result message and not as a hand in play.
constexpr char CANASTA_HAND_LEFT[] =
    "AS AS 2H 3C 4C 4D 5H 5S 6D 6C 7H 7S 8C 8D 9H 9S 0C 0D JH JS QC QD KH KS $J 3S 3C 6H 9D KC";

constexpr int USER_SEAT = 1;
constexpr int ACROSS = 3;

/// Tables that play would take too long to reach. Each is laid over a table of the test host, at the user's turn, as
/// a server lays a whole table after a reconnection; the tour leaves before the host's dealer moves again.
class CrowdedVisit {
public:
    explicit CrowdedVisit(Tour& tour) : _tour(tour), _player(tour) {}

    void rummy51();
    void burraco();
    void canastaResult();

private:
    void sitDown(int gameId);
    void lay(TableSnapshot snapshot);
    // The text is parsed into a message first, and value() throws if that fails, so a malformed
    // body stops the tour here.
    void send(const std::string& body) { _tour.host.tables.channel.send(Message::parse(body).value()); }
    // Reads the order of the table now open at the host, so it may be used only after sitDown.
    const std::string& tableId() const { return _tour.host.tables.order()->tableId; }

    Tour& _tour;
    TablePlayer _player;
};

void CrowdedVisit::rummy51() {
    sitDown(GAME_ID_RUMMY51);
    TableSnapshot crowded{.hand = "4D 7S KC $J 3C", .pile = "9C", .othersCards = 4, .stock = 28};
    for (const Meld& meld : RUMMY51_MELDS) {
        // Ids run from 1 in the order of the list, and odd ones go to the user: meld 1 is the
        // user's, meld 2 belongs to the seat across. The twentieth and last is the one the picture
        // below asks for.
        const int id = static_cast<int>(crowded.melds.size()) + 1;
        crowded.melds.push_back(
            {.owner = id % 2 == 1 ? USER_SEAT : ACROSS, .id = id, .cards = meld.cards, .type = meld.type});
    }
    lay(crowded);
    // The placeholder is scaled down once the melds need more room than it has. A scale of 1 or
    // more means the list is too short for the picture's purpose, so the tour stops instead of
    // saving a misleading one.
    if (Manager::V().tableView->meldAreaView->meldPlaceHolder->scaleY() >= 1)
        throw std::runtime_error("the melds fit in three rows, so nothing is crowded");
    _tour.picture("rummy51-crowded", "meld_20");

    // Replaces the crowded table without sitting down again. It names no melds and fills four
    // seats, so that the long hands of the opponents are what shows.
    const TableSnapshot fourHands{.seats = {1, 2, 3, 4},
                                  .turn = 2,
                                  .hand = "3H 4H 5H 7C 7D 7S 9S 0S JS QD KD KH $J",
                                  .pile = "8C",
                                  .othersCards = 14,
                                  .stock = 50};
    lay(fourHands);
    _tour.picture("opponents-long-hands", "seat_left");
    _player.leave();
}

void CrowdedVisit::burraco() {
    sitDown(GAME_ID_BURRACO);
    TableSnapshot crowded{.hand = "2C 3D 8H 0S JD KS", .pile = "4H", .othersCards = 6, .stock = 20};
    // The id is taken from the size before the meld is added, so the count goes on from one call
    // to the next: the user's seven get 1 to 7, the others' 8 to 14. The order of the two calls
    // therefore decides which meld is meld_14.
    const auto add = [&crowded](int owner, std::span<const Meld> melds) {
        for (const Meld& meld : melds)
            crowded.melds.push_back({.owner = owner,
                                     .id = static_cast<int>(crowded.melds.size()) + 1,
                                     .cards = meld.cards,
                                     .type = meld.type});
    };
    add(USER_SEAT, BURRACO_OWN);
    add(ACROSS, BURRACO_OTHERS);
    lay(crowded);
    _tour.picture("burraco-crowded", "meld_14");
    _player.leave();
}

void CrowdedVisit::canastaResult() {
    sitDown(GAME_ID_CANASTA);
    // The one who went out comes first; the user was caught with a full hand.
    std::vector<Row> rows;
    // Goes by the seats as the client knows them and skips those without a player, so names and
    // user ids in the rows match the table on screen.
    for (const Ref<SeatModel>& seat : Manager::M().tableModel->seats()) {
        if (const Ref<PlayerModel>& player = seat->player()) {
            const bool isUser = player->extUserId == Manager::M().activePlayerModel->extUserId;
            const Row row{player->name,
                          "",
                          isUser ? joined(CANASTA_HAND_LEFT) : "",
                          isUser ? -385 : 1640,
                          isUser ? 960 : 3120,
                          0,
                          player->extUserId};
            // The user's row goes to the end and any other to the front, so with two players the
            // order is the same whichever seat comes first.
            rows.insert(isUser ? rows.end() : rows.begin(), row);
        }
    }
    send(Message{"BB", "", {tableId(), rows, 1, "", 2}}.body());
    _player.settle();
    _tour.advance(1s);
    _tour.picture("result-long-hand", "player_1");
    _player.leave();
}

// A snapshot is meant to be laid at the user's turn, so a round that ends before it is an error
// here.
void CrowdedVisit::sitDown(int gameId) {
    _player.sitDown(gameId);
    if (!_player.awaitTurn())
        throw std::runtime_error("the round ended before the user's first turn");
}

// The snapshot is a copy, so the caller's stays as it was. The id must be that of the open table.
// The turn gets its full time, so that it does not run out while the client settles and the
// picture is taken.
void CrowdedVisit::lay(TableSnapshot snapshot) {
    snapshot.tableId = tableId();
    snapshot.userSeat = USER_SEAT;
    snapshot.turnTimeLeft = snapshot.turnTime;
    send(snapshot.body());
    _player.settle();
    _tour.advance(1s);
}

} // namespace

// Starts where a table can be chosen, and ends there too, as each of the three visits leaves its
// table.
void visitCrowdedTables(Tour& tour) {
    CrowdedVisit visit{tour};
    visit.rummy51();
    visit.burraco();
    visit.canastaResult();
}

} // namespace kestrova
