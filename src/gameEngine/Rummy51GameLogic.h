#pragma once

#include "gameEngine/GameLogic.h"

namespace kestrova {

/// Rummy 51: a player's first melds must reach an opening score, jokers fill any place, and a joker on the table can
/// be won by the card for which it stands.
class Rummy51GameLogic : public GameLogic {
public:
    explicit Rummy51GameLogic(RulesContext context);

    Result validateDiscard(const Cards& selectedCards) override;
    Result validateAdd(MeldModel& meld, const Cards& selectedCards, AddRecord& addObject) override;

    /// The rank for which the joker at a position of the meld stands.
    static std::string getRepresentedJoker(const MeldModel& meld, int indexInHand);

    /// What a meld counts towards the opening score.
    static int calculateMeldScore(const MeldModel& meld);

    int getInitialMeldScore() const { return initialMeldScore; }

    const int initialMeldScore;
    /// The user opened in an earlier turn of this round.
    bool validateMinInitialMeldScore = false;
    /// The jokers won in this turn. As many must be on the table before the discard.
    int switchedJokerCount = 0;

protected:
    Rummy51GameLogic(RulesContext context, Aces aces, int openingScore);

    static bool isAcceptedDiscard(Result result);

private:
    Result checkDiscard(const Cards& selectedCards);
    int countPlacedJokers() const;
    int calculatePlayerPandingMelds() const;
    bool isBelowOpening() const;
    static int calculateJokerValue(const MeldModel& meld, int indexInHand);
    static int representedValue(const MeldModel& meld, int indexInHand);

    Result checkMeld(MeldModel& meld) override;
    Result validateJokerMeld(MeldModel& meld, int numJokers);
    /// Sorts the cards, fills their gaps, and returns how many jokers are left.
    int arrangeJokerRun(Cards& cards, int numJokers);
    void buildJokerMeldOptions(MeldModel& meld, int numJokers, std::string_view type);

    Result validateSwitch(MeldModel& meld, const CardModel& card, AddRecord& addObject);
    Result switchInRun(MeldModel& meld, const CardModel& card, AddRecord& addObject) const;
    Result switchInSet(MeldModel& meld, const CardModel& card, AddRecord& addObject);
};

} // namespace kestrova
