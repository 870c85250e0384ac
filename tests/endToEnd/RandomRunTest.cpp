#include "controllers/ComController.h"
#include "core/Manager.h"
#include "core/ManagerController.h"
#include "core/ManagerView.h"
#include "platform/data/Random.h"
#include "support/Garbler.h"
#include "support/Monkey.h"
#include "support/TableMessages.h"
#include "support/TablePlayer.h"

#include <QString>
#include <gtest/gtest.h>

namespace kestrova {
namespace {

using namespace Consts;

constexpr int STEPS = 1500;

/// Seeds 1 to 4 and 1985, whose last table ends its first round before the user's turn, unless KESTROVA_SEEDS names
/// a range, such as "100-199".
std::vector<int> seeds() {
    if (!qEnvironmentVariableIsSet("KESTROVA_SEEDS"))
        return {1, 2, 3, 4, 1985};
    const Row range = Row::split(qEnvironmentVariable("KESTROVA_SEEDS").toStdString(), '-');
    std::vector<int> chosen;
    for (int seed = range.integer(0); seed <= std::max(range.integer(0), range.integer(1)); ++seed)
        chosen.push_back(seed);
    return chosen;
}

/// A player who touches anything, servers that talk nonsense in between, and lines that break.
class RandomRun : public testing::TestWithParam<int> {
protected:
    RandomRun() {
        // On the error stream at once, since a crash leaves no time to say it later.
        std::fprintf(stderr, "To repeat this run: KESTROVA_SEEDS=%u\n", _seed);
        client.settings.manufacturer = oneOf({"Linux", "Android", "iOS"});
        client.width = oneOf({1024, 1560});
        client.logIn();
        Random::current().seed(_seed);
    }

    void step() {
        const int chance = below(100);
        if (chance < 52)
            _monkey.touch();
        else if (chance < 55)
            useMenu();
        else if (chance < 70)
            client.advance(oneOf<Millis>({16ms, 100ms, 400ms, 1s, 3s}));
        else if (chance < 88)
            playOn();
        else if (chance < 96)
            talkNonsense();
        else if (chance < 98)
            oneOf({&client.host.lobby.channel, &client.host.tables.channel})->drop();
        else if (below(2) == 0)
            client.surface().paint(below(2) == 0);
        client.advance();
    }

    /// By touch alone, from wherever the run has ended.
    void returnToLobby() {
        client.stage().pointer().cancel();
        for (int attempt = 0; attempt < 40; ++attempt) {
            client.advance(1s);
            if (Manager::V().showsScreen("lobby") && client.canTouch("quickPlay_btn") && client.message().empty())
                return;
            takeWayOut();
        }
        client.screenshot(testing::TempDir() + "stuck.png");
        FAIL() << "there is no way back to the lobby; see " << testing::TempDir() << "stuck.png";
    }

    int anyGame() {
        return oneOf({GAME_ID_GIN, GAME_ID_RUMMY, GAME_ID_RUMMY51, GAME_ID_OKLAHOMA, GAME_ID_RUMMY40, GAME_ID_BURRACO,
                      GAME_ID_CANASTA});
    }

private:
    const unsigned _seed = static_cast<unsigned>(GetParam());
    std::mt19937 _random{_seed};

protected:
    HostedClient client{{.makeTable = host::Dealer::factory(
                             {.seed = _seed, .players = 2 + below(3), .thinkTime = 100ms, .countdown = 1s})}};
    TablePlayer player{client, _seed};

private:
    /// The menu takes longer to open than a random finger waits.
    void useMenu() {
        const std::string entry = oneOf({"logOut", "support", "settings", "tutorial", "rules", "backToTable"});
        for (const std::string& button : {std::string{"options_btn"}, "settingsMenu_mc." + entry + "_btn.btn"}) {
            if (!client.canTouch(button))
                return;
            client.tap(button);
            client.advance(600ms);
        }
    }

    /// Chance alone would seldom get far into a game, so some steps are a player's.
    void playOn() {
        try {
            if (Manager::V().showsScreen("lobby") && below(6) == 0) {
                player.sitDown(anyGame(), oneOf({TablePlayer::Table::ring, TablePlayer::Table::tournament}));
            } else if (Manager::V().showsScreen("table")) {
                player.closeWindows();
                player.join();
                client.advance(1s);
                if (player.hasTurn())
                    for (const host::Gesture& gesture : player.plan())
                        player.perform(gesture);
            }
        } catch (const std::runtime_error&) {
            // The player gives up when the table is not as the dealer has it, which is likely here.
        }
    }

    /// Every other run has none, so that its games stay whole.
    void talkNonsense() {
        if (_seed % 2 == 0)
            return;
        const bool toLobby = below(4) == 0;
        std::string body = toLobby ? lobbyMessage() : tableMessage();
        for (int changes = below(3); changes > 0; --changes)
            body = _garbler.changeValue(body);
        if (const std::optional<Message> message = Message::parse(body))
            (toLobby ? client.host.lobby.channel : client.host.tables.channel).send(*message);
    }

    std::string lobbyMessage() {
        return oneOf({"A2]]0[[[Mon Jan 5 23:59:58", "A4]]0[[[[90000", "T0]]3[7[10[200000[1", "AO]]1", "AO]]0[111[7",
                      "AA]]~[~[[0", "AI]]0[[[[[[[[4[FR[20000[-1[-1", "AQ]]0[J{7500{0|0|0{3}}}[D{500{1|0|0{3}}}"});
    }

    std::string tableMessage() {
        const char* const cards = oneOf({"5H", "$J", "xx", "3D", "4S 5S 6S", "KH KD $J", "2C 9D 9S 9H"});
        const int seat = 1 + below(4);
        const TableSnapshot snapshot{.seats = {1, 2, 3},
                                     .userSeat = below(4),
                                     .turn = seat,
                                     .hand = "4S 5S 6S 7S KH KD $J 2C 3D",
                                     .melds = {{.cards = "4H $J 6H"}}};
        switch (below(8)) {
        case 0: return snapshot.body();
        case 1: return snapshot.statusBody();
        case 2: return RoundStart{.hand = snapshot.hand}.body();
        case 3:
            return oneOf({"B9]]7[1[0", "B9]]7[3[1", "BB]]7[Ada^^5H^5^5^100^Windows~[1[~[1[0", "BH]]7[90000", "B4]]7[2",
                          "B5]]7[2[0", "BI]]7[Ada^^^^100^Windows~[[3[7[10[100", "BV]]3[[1[5"});
        default: return Echo{.seat = seat, .command = 1 + below(13), .cards = cards, .meld = below(4)}.body();
        }
    }

    void takeWayOut() {
        if (client.message() == "leaveGame_txt" && client.canTouch("btn_left_mc.btn"))
            return client.tap("btn_left_mc.btn");
        for (const char* const way : {"close_btn", "close_mc", "skip_btn", "playNow_btn", "guestLogin_btn", "home_btn"})
            if (client.canTouch(way))
                return client.tap(way);
        _monkey.touch();
    }

    int below(std::size_t bound) { return static_cast<int>(_random() % bound); }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

    Monkey _monkey{client, _seed};
    Garbler _garbler{_seed};
};

TEST_P(RandomRun, LeavesAClientThatStillPlays) {
    for (int count = 1; count <= STEPS; ++count) {
        step();
        ASSERT_EQ(client.errors, std::vector<std::string>{}) << "in step " << count;
    }

    ASSERT_NO_FATAL_FAILURE(returnToLobby());
    player.sitDown(anyGame());
    // The opponents can end a round before the user's first turn; a later one gives the user a turn.
    constexpr int ROUNDS = 3;
    for (int round = 1; !player.awaitTurn(); ++round)
        ASSERT_LT(round, ROUNDS) << "the user had no turn in " << ROUNDS << " rounds";
    player.playTurn();
    player.leave();
    EXPECT_EQ(client.errors, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomRun, testing::ValuesIn(seeds()), testing::PrintToStringParamName{});

} // namespace
} // namespace kestrova
