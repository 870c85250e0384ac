#pragma once

#include "gameEngine/MeldOption.h"
#include "gameEngine/RulesContext.h"
#include "models/AddRecord.h"
#include "models/MeldModel.h"

namespace kestrova {

class ActivePlayerModel;

/// The rules that all games share. They judge the user's moves before these are sent; the server has the last word.
class GameLogic {
public:
    using Result = Consts::ValidationResult;

    static constexpr int MIN_MELD_CARDS = 3;
    static constexpr int MAX_MELD_CARDS = 13;
    /// From this size a meld is a burraco or a canasta.
    static constexpr int LONG_MELD_CARDS = 7;

    virtual ~GameLogic() = default;

    virtual Result validateDiscard(const Cards& selectedCards);

    /// The top card of the pile is its last.
    virtual Result validatePickup(const Cards& discardPileArray) const;

    /// Judges a new meld, and leaves an accepted one in order, with its jokers placed and its type set.
    Result validateMeld(MeldModel& meld);

    /// Judges an add or a switch. An accepted card is put into the meld and described in the record; the hand is left
    /// to the caller. Trials raise the meld's events.
    virtual Result validateAdd(MeldModel& meld, const Cards& selectedCards, AddRecord& addObject);

    virtual Result checkSetMeld(const MeldModel& meld) const;

    /// Takes the cards in the order in which they lie; only Burraco arranges them.
    virtual Result checkRunMeld(MeldModel& meld);

    /// The choices behind the last `ERROR_MELD_SHOW_MELD_OPTIONS` or `ERROR_MELD_SHOW_ADD_OPTIONS`.
    const std::vector<MeldOption>& meldOptions() const { return _meldOptions; }

    /// The order of the ranks, from 1 to 14; a joker and a back are 0.
    static int getCardValue(const CardModel& card, bool aceHigh) { return card.rankOrder(aceHigh); }

    /// The points of deadwood and of an opening.
    static int getCardScore(const CardModel& card, bool aceHigh);

    /// The rank character of a value, or else the number.
    static std::string getCardRankByValue(int value);

protected:
    static constexpr int LOW_ACE = 1;
    static constexpr int TEN = 10;
    static constexpr int KING = 13;
    static constexpr int HIGH_ACE = 14;

    /// Where an ace may stand in a run.
    struct Aces {
        bool high = false;
        bool low = false;
    };

    GameLogic(RulesContext context, Aces aces);

    /// Whether a meld or an add may leave the user without a card to discard.
    virtual bool checkIfLastCardCanBeUsed() const { return false; }

    /// Judges and arranges a new meld of a possible size.
    virtual Result checkMeld(MeldModel& meld);

    /// Refuses an add of no card, of several, or of a last card that has to stay.
    Result checkAddSelection(const Cards& selectedCards) const;

    /// Positive when `a` lies above `b`, by value and then by suit; never 0.
    int compareCards(const CardModel& a, const CardModel& b) const;
    void sortCards(Cards& cards, bool aceHigh);

    /// Moves the ace that ends a sorted run to its start, and counts it low from then on.
    void moveAceLow(Cards& cards);

    /// How many values are missing between two neighbours of a sorted run; -1 for equal values.
    int gapBetween(const CardModel& lower, const CardModel& upper) const;

    static int scoreOfValue(int value);

    /// The value for which a place of a run stands, counted from the first card that is not wild; 0 without one.
    static int valueAtPlace(const Cards& run, int place, bool (CardModel::*isWild)() const);

    /// The user, or a player with nothing while the user has no seat.
    const ActivePlayerModel& user() const;
    int handSize() const;

    /// The melds of the user's seat that have at least `LONG_MELD_CARDS`.
    int countLongMelds() const;

    const RulesContext _context;
    std::vector<MeldOption> _meldOptions;

private:
    const bool _aceHigh;
    const bool _aceLow;
    bool _sortOnHighAce = true;
};

} // namespace kestrova
