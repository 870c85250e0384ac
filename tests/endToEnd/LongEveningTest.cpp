#include "common/utils/KSTrace.h"
#include "core/Manager.h"
#include "core/ManagerView.h"
#include "models/ActivePlayerModel.h"
#include "support/TestTable.h"
#include "views/components/CardView.h"

#include <gtest/gtest.h>
#include <malloc.h>

/// There only under AddressSanitizer, whose heap the C library knows nothing of.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace kestrova {
namespace {

using namespace Consts;

constexpr int VISITS = 50;
constexpr int ROUNDS_PER_VISIT = 4;
constexpr int GAMES[] = {GAME_ID_RUMMY,   GAME_ID_GIN,     GAME_ID_RUMMY51, GAME_ID_OKLAHOMA,
                         GAME_ID_RUMMY40, GAME_ID_BURRACO, GAME_ID_CANASTA};
constexpr char HAND[] = "4S 5S 6S 9D KH KD QC";

double heapKilobytes() {
    const auto sanitized = __sanitizer_get_current_allocated_bytes;
    return static_cast<double>(sanitized ? sanitized() : mallinfo2().uordblks + mallinfo2().hblkhd) / 1024;
}

/// The test is the server, and keeps each round to a turn for each player: whole rounds would take many minutes.
struct LongEvening : testing::Test, TestTable {
    void visit(int gameId) {
        const TableSnapshot snapshot{.gameId = gameId, .turn = 0, .pile = ""};
        enter(snapshot);
        for (int round = 1; round <= ROUNDS_PER_VISIT; ++round) {
            playRound(round);
            if (round == 1)
                reconnect(snapshot);
        }
        tap("home_btn");
        if (message() == "leaveGame_txt")
            tap("btn_left_mc.btn");
        advance(10s);
        ASSERT_TRUE(Manager::V().showsScreen("lobby"));
        forgetRecords();
    }

    void playRound(int round) {
        startRound({.hand = HAND});
        startTurn(3);
        play({.seat = 3, .command = CMD_DRAW, .cards = "xx"});
        play({.seat = 3, .command = CMD_DISCARD, .cards = "JC", .next = 1});

        startTurn(1);
        tap("stoke_btn");
        play({.command = CMD_DRAW, .cards = "8C"});
        table.takeReceived();
        drag(pointOf(card("QC")), pointOf("discard_btn"), LONG_PRESS);
        ASSERT_EQ(sent(), std::vector<std::string>{"BA 3 QC"});
        play({.command = CMD_DISCARD, .cards = "QC", .next = 3});
        play({.seat = 3, .command = CMD_MELD, .cards = "7H 8H 9H", .meld = 1});

        const std::vector<Row> results{{"Ada", "", "", 0, 0, 250, user().extUserId},
                                       {"Carla", "", "KD2C", 12, 12, 0, "player3"}};
        table.send(Message{"BB", "", {TEST_TABLE_ID, results, round, "", 1, 0, "", "", "", 2, 5, 30, 120}}.body());
        advance(1s);
        tap("close_btn");
    }

    /// What the fakes have noted, and the trace, whose length swings between its limits.
    void forgetRecords() {
        KSTrace::clearLog();
        lobby.takeReceived();
        table.takeReceived();
        audio.played.clear();
        network.requests.clear();
        network.connections.clear();
    }
};

TEST_F(LongEvening, LeavesNothingBehind) {
    network.serve("/picture", "");
    visit(GAMES[0]);
    const int objects = DisplayObject::liveCount();
    const int tasks = Task::liveCount();

    // By then every game has been seen twice.
    constexpr int warmUp = 15;
    // The C library counts the blocks that it keeps at hand as used.
    constexpr double slackKilobytes = 64;
    double warmHeap = 0;
    for (int visits = 1; visits < VISITS; ++visits) {
        if (visits == warmUp)
            warmHeap = heapKilobytes();
        visit(GAMES[visits % std::size(GAMES)]);
    }
    EXPECT_EQ(DisplayObject::liveCount(), objects);
    EXPECT_EQ(Task::liveCount(), tasks);
    EXPECT_LT(heapKilobytes() - warmHeap, slackKilobytes);
}

} // namespace
} // namespace kestrova
