#include "host/TestHost.h"
#include "platform/storage/Files.h"
#include "support/waitUntil.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace kestrova::host {
namespace {

/// A table that deals as soon as the user arrives, who has no finger to join with, and notes what it hears.
class EagerTable final : public HostedTable {
public:
    EagerTable(const TableOrder& order, Account& account, Send send, std::set<std::string>& heard)
        : _dealer(order, account, std::move(send), {.players = 2, .countdown = 0s}), _heard(heard) {}

    void receive(const Message& message) override {
        _heard.insert(message.code());
        _dealer.receive(message);
        if (message.code() == "B1")
            _dealer.receive(Message{"B5"});
    }

private:
    Dealer _dealer;
    std::set<std::string>& _heard;
};

TEST(ShippedClient, LogsInReachesATableAndTakesTheDeal) {
    // Only the host's time stands still.
    ManualClock clock;
    std::set<std::string> heard;
    TestHost host{{.makeTable = [&](const TableOrder& order, Account& account, Send send) {
        return std::make_unique<EagerTable>(order, account, std::move(send), heard);
    }}};
    host.lobby.offeredGameId = Consts::GAME_ID_RUMMY;

    const QTemporaryDir folder;
    const QString settings = folder.filePath("settings.json");
    ASSERT_TRUE(Files::writePrivate(settings.toStdString(), host.clientSettings()));
    ASSERT_TRUE(Files::writePrivate(folder.filePath("RummyData.json").toStdString(), R"({"lastLogin": "GuestLogin"})"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    QProcess client;
    client.setProcessEnvironment(environment);
    client.start(QCoreApplication::applicationDirPath() + "/kestrova",
                 {"--settings", settings, "--data-dir", folder.path()});
    const auto reaches = [&](const std::function<bool()>& goal) {
        const bool reached = waitUntil(
                                 clock, [&] { return goal() || client.state() == QProcess::NotRunning; }, 2min) &&
                             goal();
        return testing::AssertionResult{reached} << client.readAllStandardError().toStdString();
    };

    ASSERT_TRUE(reaches([&] { return host.tables.order() != nullptr; }));
    // The offer has named the game. A found seat opens the table without the question that the offer asks.
    host.lobby.channel.send(Message{"AO", "", {0, TableServer::SERVER_ID, host.tables.order()->tableId}});
    ASSERT_TRUE(reaches([&] { return heard.contains("B1"); }));
    // Enough for an opponent to make the first move. The client asks for its turn once it has shown all that.
    clock.advance(15s);
    EXPECT_TRUE(reaches([&] { return heard.contains("B8"); }));

    client.terminate();
    client.waitForFinished();
}

} // namespace
} // namespace kestrova::host
