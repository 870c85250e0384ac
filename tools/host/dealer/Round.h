#pragma once

#include "models/MeldModel.h"

#include <map>
#include <optional>
#include <random>
#include <stdexcept>

namespace kestrova::host {

/// One "BA" command.
struct Move {
    int command = 0;
    std::string cards;
    int meldId = 0;
    std::string meldType;
    std::string pos;
};

/// A move that has been made, with the cards that it really moved. Seat 0 is the table itself, or nobody.
struct Echo {
    int seat = 0;
    Move move;
    int nextSeat = 0;
    int deadwood = 0;
};

struct LaidMeld {
    int owner = 0;
    int id = 0;
    std::string cards;
    std::string type;

    Ref<MeldModel> model() const { return make<MeldModel>(makeCards(cards), owner, id, type, false); }
};

struct IllegalMove : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where every card of one round is, and whose move it is. Lists of cards are codes in a row, the top card last.
/// It refuses what would lose or make a card, or comes out of turn; whether a meld is one is the client's business.
class Round {
public:
    enum class Phase {
        offer,    ///< The first turns of Gin: take the card that is turned up, or pass.
        drawOnly, ///< Everybody has passed.
        take,     ///< Draw or pick up.
        play,     ///< Meld, add and discard.
        answer,   ///< After a knock: meld, lay off and be done.
        over,
    };

    struct Player {
        std::string hand;
        /// The score that the player brings to the round.
        int points = 0;
        bool sideStockTaken = false;
        /// Known from the player's knock or answer on.
        std::optional<int> deadwood;
        std::string redThrees;
        /// The hand before its red threes were laid, and what was drawn for them.
        std::string dealt;
        std::string replacements;
    };

    /// Shuffles and deals. The lowest seat begins.
    Round(int game, const std::vector<int>& seats, std::mt19937& random);

    /// Makes a move and whatever follows from it, or throws `IllegalMove` and changes nothing.
    std::vector<Echo> play(int seat, Move move);

    /// The next of the moves that end the turn of a player whose time is up.
    Move forcedMove() const;

    /// Penalty points for the cards left; in Burraco and Canasta, merit points.
    int score(int seat) const;

    bool isGin() const { return gameId == Consts::GAME_ID_GIN || gameId == Consts::GAME_ID_OKLAHOMA; }
    bool isBurraco() const { return gameId == Consts::GAME_ID_BURRACO; }
    bool isCanasta() const { return gameId == Consts::GAME_ID_CANASTA; }
    /// Burraco and Canasta: twos are wild, a pickup takes the pile, and each player builds on their own melds.
    bool isPileGame() const { return isBurraco() || isCanasta(); }
    int handSize() const;
    int stockSize() const { return CardCode::count(stock); }
    /// Whether the stock was rebuilt just before this turn.
    bool stockIsFresh() const { return _stockIsFresh; }

    int gameId;
    /// By seat.
    std::map<int, Player> players;
    std::vector<LaidMeld> melds;
    std::string stock;
    std::string pile;
    std::vector<std::string> sideStocks;
    /// The Rummy games make a second stock of the pile, once. No message tells the client its size, so the games that
    /// count their stock on the screen do without.
    bool reshuffled = false;
    /// The card that began the pile.
    std::string upCard;
    std::string knockCard;
    /// The melds as the knocker laid them, which each of the others lays off against.
    std::vector<LaidMeld> knockMelds;
    /// The seat that knocked or went out; 0 while none has.
    int finisher = 0;

    /// The seat to move; 0 when the round is over.
    int turn = 0;
    Phase phase = Phase::take;
    /// What that seat has drawn or picked up.
    std::string taken;
    bool pickedUp = false;
    /// Canasta: only the top card is in the hand yet, and the rest of `taken` still lies on the pile.
    bool pickupOpen = false;

private:
    void deal();
    /// Lays the red threes of the cards out, and puts the others into the hand.
    void receive(Player& player, std::string_view cards) const;

    void makeMove(Echo& echo);
    void draw(Move& move);
    void pickUp(Move& move);
    void discard(Move& move);
    void add(const Move& move);
    void switchJoker(Move& move);
    void placeInBurracoRun(LaidMeld& meld, const std::string& card);
    void validatePickup(Move& move);
    Move takeSideStock(Player& player);
    /// The knock and its answers; returns the deadwood.
    int showHand();

    void passTurn(Phase next);
    void finish();
    /// Keeps a round going, or ends it, when a hand or the stock has run out.
    void replenish(int seat, std::vector<Echo>& echoes);
    void reshuffle();

    Player& mover() { return players.at(turn); }
    LaidMeld& meldById(int id);
    void giveUp(std::string_view cards);

    std::minstd_rand _random;
    bool _stockIsFresh = false;
};

} // namespace kestrova::host
