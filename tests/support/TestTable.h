#pragma once

#include "support/TableMessages.h"
#include "support/TestClient.h"

namespace kestrova {

class ActivePlayerModel;
class CardView;
class MeldView;

/// A client that a test takes to a table, where the test is the server and the player's finger.
class TestTable : public TestClient {
public:
    static constexpr Millis LONG_PRESS = 200ms;

    /// Logs in if need be, finds the seat, joins, and receives the snapshot. What was sent on the way is forgotten.
    void enter(const TableSnapshot& snapshot);
    /// Cuts the line; the client comes back and receives the snapshot.
    void reconnect(const TableSnapshot& snapshot);

    /// Each sends a message and lets its cards land. `table.send(echo.body())` does not wait.
    void play(const Echo& echo);
    void startRound(const RoundStart& round);
    void startTurn(int seat);
    /// Lets time pass until no message is held and no card flies.
    void settle();
    /// What the client has sent since the last call, without token and table id: "BA 3 5H", "B8".
    std::vector<std::string> sent();

    /// The first view of the code in the user's hand that is not selected, or else the first.
    CardView& card(std::string_view code) const;
    MeldView& meldView(int id) const;
    /// Taps each of the cards.
    void select(std::string_view cards);
    /// Selects the cards and taps the free part of the meld area, the meld, or the discard pile.
    void meld(std::string_view cards);
    void add(std::string_view code, int meldId);
    void discard(std::string_view code);
    Point freeMeldArea() const;
    /// Presses long and slides, without lifting.
    void carry(Point from, Point to);

    static ActivePlayerModel& user();
    /// Cards as "5H 6H". The hand is read off the screen from left to right, and fails the test unless the model holds
    /// the same cards.
    std::string hand() const;
    static std::string pile();
    /// Each as its id and its cards: "1: 4H 5H 6H".
    static std::vector<std::string> melds();
    static int cardsAt(int seat);
    static int cardsInFlight();

private:
    void join(const TableSnapshot& snapshot);

    bool _loggedIn = false;
};

} // namespace kestrova
