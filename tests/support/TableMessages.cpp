/*
 * Builds the bodies of table server messages from structs with named fields. A snapshot turns its
 * seats into roster rows, which the full message and the status message share, and puts its other
 * fields at fixed positions. Card lists lose their blanks on the way into a message, and `spaced`
 * puts them back for reading.
 */
#include "support/TableMessages.h"

#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "models/ActivePlayerModel.h"

namespace kestrova {
namespace {

// Indexed by seat: the empty entry fills index 0, so a roster can hold seats 1 to 4.
constexpr const char* NAMES[] = {"", "Ada", "Boris", "Carla", "Dov"};

std::vector<Row> rosterOf(const TableSnapshot& table) {
    const ActivePlayerModel& user = *Manager::M().activePlayerModel;
    std::vector<Row> roster;
    for (const int seat : table.seats) {
        const int points = table.points.contains(seat) ? table.points.at(seat) : 0;
        const bool isUser = seat == table.userSeat;
        // The user's row takes its id and rank from the client's own model, so that must be filled
        // before a body is built. Another seat is derived from its number: seat 3 becomes
        // "player3" with rank 3.
        roster.push_back({seat, NAMES[seat], "F", points, isUser ? table.status : table.othersStatus, "", table.stake,
                          isUser ? user.extUserId : "player" + Str::of(seat), isUser ? user.rank() : seat, "Guest",
                          20});
    }
    return roster;
}

} // namespace

std::string joined(std::string_view cards) {
    return Str::replace(cards, " ", "");
}

std::string spaced(std::string_view codes) {
    return Str::separated(CardCode::split(codes), " ");
}

std::string TableSnapshot::body() const {
    std::vector<Row> counts;
    // The user's count is taken from the hand itself, so the two cannot disagree: "5H 6H" counts
    // as 2. The other seats share `othersCards`.
    for (const int seat : seats)
        counts.push_back({seat, seat == userSeat ? CardCode::count(joined(hand)) : othersCards});
    std::vector<Row> meldRows;
    for (const SnapshotMeld& meld : melds)
        meldRows.push_back({meld.owner, meld.id, joined(meld.cards), meld.type});
    std::vector<Row> redThreeRows;
    for (const auto& [seat, cards] : redThrees)
        redThreeRows.push_back({seat, joined(cards)});

    // The keys are positions in the message, with the table's id at 0. The map must be an ordered
    // one, because the loop below only ever appends.
    std::map<int, Field> fields{{1, mode},
                                {2, state},
                                {3, rosterOf(*this)},
                                {4, turnTime},
                                {5, 1},
                                {7, turnTimeLeft},
                                {8, turn},
                                {9, joined(pile)},
                                {10, counts},
                                {11, meldRows},
                                {12, joined(hand)},
                                {13, joined(taken)},
                                {14, knockCard},
                                {16, knockThreshold},
                                {17, passStatus},
                                {19, stock},
                                {21, sideStocks},
                                {22, sideStockTaken ? 0 : 1},
                                {23, redThreeRows},
                                {24, pickupPending ? 1 : 0},
                                {26, fee},
                                {27, stake},
                                {28, maxPlayers}};
    // The mode decides what a position means: 38 is the whole countdown in a ring game, but the
    // time left of it otherwise.
    if (mode == Consts::MODE_RING)
        fields.insert({{38, countdown}, {39, countdownLeft}, {40, 3}, {41, 1}});
    else
        fields.insert({{37, countdown}, {38, countdownLeft}, {50, 100}});

    Row params{tableId};
    for (const auto& [position, field] : fields) {
        // The size of `params` is the position that comes next, so gaps are filled with blanks.
        // After field 5 the size is 6; one blank takes position 6, and field 7 lands in its place.
        while (std::ssize(params) < position)
            params.add("");
        params.add(field);
    }
    return Message{"B2", "", params}.body();
}

std::string TableSnapshot::statusBody() const {
    return Message{"B6", "", {tableId, state, rosterOf(*this)}}.body();
}

std::string Echo::body() const {
    Row params{TEST_TABLE_ID, seat, command, next.value_or(seat), joined(cards), meld, type, end, deadwood};
    // The mark is a tenth parameter, and without it the message simply ends after the deadwood.
    if (byServer)
        params.add(1);
    return Message{"BA", "", params}.body();
}

std::string RoundStart::body() const {
    // The hand is joined once, so that the count and the codes in the message come from the same
    // string.
    const std::string codes = joined(hand);
    return Message{"B7",
                   "",
                   {TEST_TABLE_ID, players, upCard, CardCode::count(codes), codes, "", stock, "", "", "", "",
                    joined(replacements), freerollMeter}}
        .body();
}

} // namespace kestrova
