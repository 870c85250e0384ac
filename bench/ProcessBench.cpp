#include "Measuring.h"
#include "host/TestHost.h"
#include "platform/storage/Files.h"
#include "platform/time/SystemClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>

namespace kestrova {
namespace {

void wait(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The shipped client as a process of its own at 1024 × 768, for a remembered guest, and its host in this one.
class ClientProcess {
public:
    ClientProcess() {
        host.lobby.returningUser = true;
        host.lobby.bonusGranted = true;
        // No promotion opens over the lobby.
        host.web.serveFile(Consts::CONDITION_URL, "{}");
        Files::writePrivate(path("settings.json"), host.clientSettings());
        Files::writePrivate(path("RummyData.json"), R"({"lastLogin": "GuestLogin", "hadFirstRun_Windows": true})");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", environment.contains("DISPLAY") ? "xcb" : "offscreen");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        _process.setProcessEnvironment(environment);
        _process.setStandardErrorFile(QProcess::nullDevice());
    }
    ~ClientProcess() {
        _process.kill();
        _process.waitForFinished();
    }

    /// Returns how long it took to log in and paint the lobby with all that it brings: the moment from which the
    /// client no longer works.
    Millis start() {
        constexpr Millis quietTime = 200ms;
        constexpr Millis noticeableWork = 0.5ms;
        const Millis started = clock.now();
        _process.start(QCoreApplication::applicationDirPath() + "/kestrova",
                       {"--settings", QString::fromStdString(path("settings.json")), "--data-dir", _folder.path(),
                        "--size", "1024x768"});
        Millis lastBusy = started;
        for (Millis used{}; host.account.loginToken.empty() || clock.now() - lastBusy < quietTime;) {
            wait(2ms);
            if (_process.state() == QProcess::NotRunning || clock.now() - started > 20s)
                throw std::runtime_error("the client has ended, or does not come to rest");
            if (const Millis before = std::exchange(used, processorTime()); used - before > noticeableWork)
                lastBusy = clock.now();
        }
        return lastBusy - started;
    }

    Millis processorTime() const {
        std::chrono::nanoseconds total{};
        for (const QFileInfo& thread : QDir{report("task")}.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            std::int64_t running = 0;
            std::ifstream{thread.filePath().toStdString() + "/schedstat"} >> running;
            total += std::chrono::nanoseconds{running};
        }
        return total;
    }

    double peakMegabytes() const {
        std::ifstream status{report("status").toStdString()};
        for (std::string word; status >> word && word != "VmHWM:";) {
        }
        double kilobytes = 0;
        status >> kilobytes;
        return kilobytes / 1024;
    }

    SystemClock clock;
    host::TestHost host{{.makeTable = host::Dealer::factory({.players = 4, .countdown = 1s})}};

private:
    std::string path(const char* name) const { return _folder.filePath(name).toStdString(); }
    QString report(const char* name) const { return QString{"/proc/%1/%2"}.arg(_process.processId()).arg(name); }

    QTemporaryDir _folder;
    QProcess _process;
};

/// Target: at most 300 ms.
void startingUpToTheLobby(benchmark::State& state) {
    for ([[maybe_unused]] const auto run : state)
        state.SetIterationTime(std::chrono::duration<double>{ClientProcess{}.start()}.count());
}

/// Target: under 1.
void idlingInTheLobby(benchmark::State& state) {
    constexpr auto idleTime = 10s;
    ClientProcess client;
    client.start();
    const Millis before = client.processorTime();
    for ([[maybe_unused]] const auto run : state)
        wait(idleTime);
    state.counters["percentOfACore"] = 100 * ((client.processorTime() - before) / idleTime);
}

/// Target: at most 120. The client goes from the lobby to a table of four and sees the deal and the first turns.
void sittingAtATable(benchmark::State& state) {
    ClientProcess client;
    host::TestHost& host = client.host;
    host.lobby.offeredGameId = Consts::GAME_ID_RUMMY51;
    client.start();
    // The offer has named the game; a found seat opens the table without the question that the offer asks.
    host.lobby.channel.send(Message{"AO", "", {0, host::TableServer::SERVER_ID, host.tables.order()->tableId}});
    wait(1s);
    host.dealer()->receive(Message{"B5"});
    for ([[maybe_unused]] const auto run : state)
        wait(25s);
    if (!host.dealer()->round())
        state.SkipWithError("no round was dealt");
    state.counters["peakMegabytes"] = client.peakMegabytes();
}

BENCHMARK(startingUpToTheLobby)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(idlingInTheLobby)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(sittingAtATable)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace kestrova
