#pragma once

#include "host/dealer/Strategy.h"
#include "support/HostedClient.h"

namespace kestrova {

class CardView;

/// Plays as the user at the test host's tables. It makes the moves that the opponents' strategy would, each by a
/// real tap or a long-press drag. Whatever it cannot do throws an error that says so.
class TablePlayer {
public:
    enum class Table { ring, tournament, trainer };

    /// The seed decides between taps and drags.
    explicit TablePlayer(HostedClient& client, unsigned seed = 1) : _client(client), _random(seed) {}

    /// Goes from the lobby to a new table of the game, and asks to join its first round.
    void sitDown(int gameId, Table kind = Table::ring);
    /// Asks to join the next round, or to be let back from auto-play, if either is on offer.
    void join();
    void leave();

    /// Plays until the result board shows.
    void playRound();
    /// Lets time pass until the user is to move; false when the round has ended without a turn for the user. A turn
    /// that goes by while the table is busy throws.
    bool awaitTurn();
    void playTurn();

    /// The touches up to the next one that makes the client send.
    std::vector<host::Gesture> plan() const;
    /// What the client sends has not left yet afterwards: `settle` sees it through.
    void perform(const host::Gesture& gesture);
    /// Lets time pass until the table is at rest.
    void settle();
    /// Switches between cards and tiles in the settings.
    void switchDeck();
    /// Closes whatever lies over the screen: messages, promotions, the tutorial, the result board.
    void closeWindows();

    static CardView& unselectedCard(std::string_view code);
    host::Dealer& dealer() const;
    /// Whether the client is connected, has applied every message, and has no card in the air.
    static bool isAtRest();
    bool hasTurn() const { return dealer().awaitsUser() && isAtRest(); }

    /// The share of the moves that are dragged.
    double dragShare = 0.5;

private:
    void take(std::string_view pileButton);
    void lay(const std::string& cards, DisplayObject& target);
    void answerQuestion();
    void carry(Point from, Point to);
    void chooseFromMenu(const std::string& entry);
    bool closeWindow();
    bool drags() { return std::bernoulli_distribution{dragShare}(_random); }
    void waitFor(std::string_view what, const std::function<bool()>& condition);

    HostedClient& _client;
    std::mt19937 _random;
};

} // namespace kestrova
