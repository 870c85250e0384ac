/*
 * Measures what it costs to paint the client's frames, with a Scene as the client under test.
 * Repainting and dragging repeat one small step and are reported in multiples of a plain memory
 * copy of the frame, through measureInCopies. The other four play a whole animation and report its
 * slowest frame, through measureSlowest. Scene::watch plays frames and keeps the longest time in
 * `slowest`; work done outside watch is left out of that figure, which is how the benchmarks keep
 * their preparations from counting.
 */
#include "Measuring.h"
#include "core/Manager.h"
#include "core/ManagerModel.h"
#include "models/DailyBonusModel.h"
#include "support/TestTable.h"
#include "views/components/CardView.h"
#include "views/lobby/DailyBonusView.h"

#include <QImage>

#include <cstring>

namespace kestrova {
namespace {

// The hand holds 14 cards, as many as busyTable gives to each of the others.
constexpr char HAND[] = "AS 2C 3D 5H 6H 7H 9S 0D 0C JC QD KH KS $J";
// Twenty repaints are timed as one turn and then twenty copies, so a slow spell of the machine
// tends to fall on both sides.
constexpr int BATCH = 20;

/// Four players with 14 cards each, and three rows of melds.
TableSnapshot busyTable() {
    // The size is read before the push, so the twelve melds get the ids 1 to 12.
    TableSnapshot table{.gameId = Consts::GAME_ID_RUMMY51, .seats = {1, 2, 3, 4}, .hand = HAND, .othersCards = 14};
    for (const char* run : {"4H 5H 6H 7H 8H", "JS QS KS", "9C 0C JC QC $J AC", "2D 3D 4D", "5C 6C 7C 8C", "0D $J QD KD",
                            "AS 2S 3S", "3S 4S 5S 6S 7S 8S 9S", "0H JH QH", "5D 6D 7D", "2C 3C 4C", "8S 9S 0S JS"})
        table.melds.push_back({.id = static_cast<int>(table.melds.size()) + 1, .cards = run});
    return table;
}

/// A client at the design size whose frames are painted as a window paints them.
struct Scene : TestTable {
    Scene() {
        width = static_cast<int>(Consts::APP_WIDTH);
        height = static_cast<int>(Consts::APP_HEIGTH);
    }

    void showRooms() {
        // In the tree, 500{1{3}} is the stake 500 with the filter 1 and below it the game 3, the
        // order in which GetRoomsCommand reads it.
        lobby.send("AQ]]0[[D{500{1{3}}1000{1{3}}1500{1{3}}2500{2{3}}5000{2{3}}10000{5{3}}25000{6{3}}}");
        get("room_25000");
    }

    void frame() {
        advance(Clock::FRAME_PERIOD);
        surface().paint(true);
    }

    /// Runs the frames of `duration`, each after `input`, and notes the slowest.
    void watch(Millis duration, const Callback& input = {}) {
        // The duration runs on the scene's clock, which frame() advances, while timeOf reads the
        // real steady clock. The input is timed together with the frame that follows it.
        for (const Millis end = clock.now() + duration; clock.now() < end;)
            slowest = std::max(slowest, timeOf([&] {
                                   callIfSet(input);
                                   frame();
                               }));
    }

    template <class Work>
    void measureInCopies(benchmark::State& state, Work work) {
        const QImage& source = surface().image();
        // The copy has the size and format of the source, so sizeInBytes() fits both; the surface
        // must keep its size while the benchmark runs.
        QImage copy = source.copy();
        measureAgainst(state, "frameCopies", BATCH, work, [&] {
            std::memcpy(copy.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
            // Without this the compiler could drop the copying, as nothing reads its result.
            benchmark::ClobberMemory();
        });
    }

    /// Plays the animation once for its first use, and then reports the slowest frame of all later runs.
    void measureSlowest(benchmark::State& state, const Callback& animation) {
        // With Iterations(2) the animation plays three times, here and twice in the loop, so it
        // must leave the scene ready for another run.
        animation();
        slowest = {};
        for ([[maybe_unused]] const auto run : state)
            animation();
        state.counters["slowestFrameMs"] = slowest.count();
    }

    Millis slowest{};
};

/// Target: at most 4 copies.
void repaintingABusyTable(benchmark::State& state) {
    Scene scene;
    scene.enter(busyTable());
    // What starts on entering the table gets five seconds to play out before the measurement.
    scene.watch(5s);
    scene.measureInCopies(state, [&] { scene.surface().paintAll(); });
}

/// Target: at most half a copy.
void draggingACard(benchmark::State& state) {
    Scene scene;
    TableSnapshot table = busyTable();
    table.taken = "AS";
    scene.enter(table);
    scene.watch(5s);
    constexpr Point overMelds{500, 700};
    // No release follows, so the card is still held during the measured moves.
    scene.carry(scene.pointOf(scene.card("QD")), overMelds);
    scene.watch(1s);
    int step = 0;
    scene.measureInCopies(state, [&] {
        constexpr int pixelsPerFrame = 10;
        constexpr int framesAcross = 100;
        // The pointer swings to and fro without a jump at the turns: step 100 gives 0, step 101
        // gives 10, step 200 gives 1000 and step 201 gives 990 pixels from overMelds.
        const int along = std::abs(++step % (2 * framesAcross) - framesAcross) * pixelsPerFrame;
        scene.stage().pointer().move(overMelds + Point{static_cast<double>(along), 0});
        scene.surface().paint(true);
    });
}

// Target of the four below: no frame above 8 ms.

void dealing(benchmark::State& state) {
    Scene scene;
    const RoundStart round{.players = {{1, 1, "KS", ""}, {2, 2, "4D", ""}, {3, 3, "5D", ""}, {4, 4, "6D", ""}},
                           .hand = HAND};
    scene.measureSlowest(state, [&] {
        const TableSnapshot waiting{.gameId = Consts::GAME_ID_RUMMY51,
                                    .state = Consts::STATE_COUNTDOWN,
                                    .seats = {1, 2, 3, 4},
                                    .turn = 0,
                                    .pile = "",
                                    .othersCards = 0};
        // The first run enters the table. Later runs find it connected and reconnect with the
        // countdown snapshot, so that each deal starts from an empty table.
        scene.table.connected() ? scene.reconnect(waiting) : scene.enter(waiting);
        // This frame is painted outside watch, so the cost of setting up the table is not taken
        // for a slow frame of the deal.
        scene.frame();
        scene.table.send(round.body());
        scene.watch(13s);
    });
}

void glowingAtTheTurn(benchmark::State& state) {
    Scene scene;
    scene.enter(busyTable());
    scene.watch(5s);
    scene.measureSlowest(state, [&] {
        scene.startTurn(1);
        scene.watch(2s);
    });
}

void swipingTheLobby(benchmark::State& state) {
    Scene scene;
    scene.logIn();
    scene.showRooms();
    scene.frame();
    scene.measureSlowest(state, [&] {
        // The swipe goes to one side and then back, so the next run starts from much the same
        // place; the second after each release covers the movement that is left.
        for (const double pixelsPerFrame : {-60, 60}) {
            Pointer& pointer = scene.stage().pointer();
            scene.press({1000, 400});
            scene.watch(200ms, [&] { pointer.move(pointer.position() + Point{pixelsPerFrame, 0}); });
            scene.release();
            scene.watch(1s);
        }
    });
}

void spinningTheWheel(benchmark::State& state) {
    Scene scene;
    scene.logIn({.bonuses = "0^1^700^2^25^3^50~"});
    scene.showRooms();
    scene.measureSlowest(state, [&] {
        // The wheel is made and first painted outside watch, so only the frames after the tap
        // count. It is removed at the end so that the next run finds a single spin_btn.
        const auto wheel = make<DailyBonusView>(Manager::M().dailyBonusModel);
        scene.frame();
        scene.tap("spin_btn");
        scene.watch(6s);
        wheel->removeFromParent();
    });
}

BENCHMARK(repaintingABusyTable)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(draggingACard)->UseManualTime()->Unit(benchmark::kMillisecond);
// The result of these four is the counter, a maximum over the runs, so the number of runs is fixed
// and not left to the library.
BENCHMARK(dealing)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(glowingAtTheTurn)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(swipingTheLobby)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(spinningTheWheel)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrova
