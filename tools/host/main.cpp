/*
 * Runs a test host for one client as a console program. The command line becomes the options that
 * TestHost is built from; after that run sets up the lobby, writes the client's settings if asked,
 * prints the ports and enters Qt's event loop. The host is a local of run, so it lives as long as
 * that loop. Errors travel as exceptions to main, which prints them and returns 1.
 */
#include "common/Consts.h"
#include "common/Settings.h"
#include "common/utils/KSTrace.h"
#include "host/TestHost.h"
#include "platform/storage/Files.h"
#include "platform/time/SystemClock.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <iostream>

namespace kestrova::host {
namespace {

// Compares whole names without regard to case. The names passed on the way are kept, so after a
// miss they make up the complete list for the error text.
int gameIdOf(const QString& name) {
    QStringList names;
    for (const int gameId : Consts::VALID_GAME_IDS) {
        names << QString::fromUtf8(Consts::GAME_NAMES_OPEN_GRAPH.at(static_cast<std::size_t>(gameId))).toLower();
        if (names.back() == name.toLower())
            return gameId;
    }
    throw std::runtime_error("the game must be one of " + names.join(", ").toStdString());
}

void describeOptions(QCommandLineParser& options) {
    const Settings::LocalHost local;
    options.setApplicationDescription("Plays the servers for one Kestrova client on this machine.");
    options.addHelpOption();
    options.addOptions({
        {"web-port", "The web server's port; 0 takes a free one.", "PORT", "8080"},
        {"lobby-port", "The lobby server's port.", "PORT", QString::number(local.lobbyPort)},
        {"table-port", "The table server's port.", "PORT", QString::number(local.tablePort)},
        {"settings", "Takes the cipher key from a client's settings, instead of making one up.", "FILE"},
        {"write-settings", "Writes settings that lead a client to this host.", "FILE"},
        {"game", "Offers a table of this game when the lobby opens.", "NAME"},
        {"seed", "Repeats the deals of an earlier run.", "NUMBER"},
        {"players", "Seats 2 to 4 players at a table, instead of what is usual in its game.", "NUMBER"},
        {"returning", "Greets the user as a known one, with a daily bonus."},
    });
}

HostOptions hostOptions(const QCommandLineParser& options, unsigned seed) {
    const auto port = [&](const char* name) {
        bool isNumber = false;
        const int number = options.value(name).toUShort(&isNumber);
        // toUShort fails for text and for numbers above 65535, so 8080 and 0 pass while 70000
        // throws.
        return isNumber ? number : throw std::runtime_error(std::string{"--"} + name + " must be a port number");
    };
    HostOptions host{.webPort = port("web-port"), .lobbyPort = port("lobby-port"), .tablePort = port("table-port")};
    if (options.isSet("settings"))
        host.cipherKey = Settings::load(options.value("settings").toStdString()).cipherKey;
    // Without --players the value is an empty string, which toInt turns into 0, and the factory is
    // given that 0.
    host.makeTable = Dealer::factory({.seed = seed, .players = options.value("players").toInt()});
    return host;
}

int run(const QCommandLineParser& options) {
    SystemClock clock;
    KSTrace::registerDebugGroup(KSTrace::FLOW_LOG_GORUP_ID, KSTrace::TRACE_ONLY_LEVEL);
    const unsigned seed = options.isSet("seed") ? options.value("seed").toUInt() : std::random_device{}();
    TestHost host{hostOptions(options, seed)};
    host.lobby.returningUser = options.isSet("returning");
    if (options.isSet("game"))
        host.lobby.offeredGameId = gameIdOf(options.value("game"));

    const std::string settingsPath = options.value("write-settings").toStdString();
    if (!settingsPath.empty() && !Files::writePrivate(settingsPath, host.clientSettings()))
        throw std::runtime_error("cannot write " + settingsPath);
    // The ports are read back from the servers, since web port 0 only asks for a free one. The
    // seed is shown even when it was drawn at random, so that --seed can repeat the run. endl
    // flushes the line before exec blocks.
    std::cout << "Test host on 127.0.0.1: web " << host.web.port() << ", lobby " << host.lobby.channel.port()
              << ", table " << host.tables.channel.port() << ", seed " << seed << std::endl;
    return QCoreApplication::exec();
}

} // namespace
} // namespace kestrova::host

int main(int argc, char** argv) {
    const QCoreApplication application{argc, argv};
    QCommandLineParser options;
    kestrova::host::describeOptions(options);
    // On --help or an unknown option, process ends the program itself, so run is not reached.
    options.process(application);
    try {
        return kestrova::host::run(options);
    } catch (const std::exception& error) {
        std::cerr << "kestrovaHost: " << error.what() << '\n';
        return 1;
    }
}
