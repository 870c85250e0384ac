#pragma once

#include "gameEngine/GameLogic.h"

namespace kestrova {

/// Canasta: sets only, with jokers and twos wild. The pile is taken by melding its top card, and going out takes two
/// canastas.
class CanastaGameLogic : public GameLogic {
public:
    static constexpr int CANASTAS_TO_GO_OUT = 2;

    explicit CanastaGameLogic(RulesContext context) : GameLogic(std::move(context), {.high = true, .low = true}) {}

    Result validatePickup(const Cards& discardPileArray) const override;
    Result validateAdd(MeldModel& meld, const Cards& selectedCards, AddRecord& addObject) override;
    Result validateDiscard(const Cards& selectedCards) override;

    /// What the user's first melds must be worth, by the user's points; 0 while the user has no seat.
    int calculateInitialMeldingScore() const;

    /// The first meld of the user's seat that has the rank, or null.
    Ref<MeldModel> findSameRankMeld(char rank) const;

    /// The rank of the first card that is not wild; 0 without one.
    static char meldRank(const MeldModel& meld);

    static int calculateMeldValue(const Cards& cards);

    /// Whether the result of a meld or an add lets the move stand.
    static bool isAccepted(Result result);

    // These last for a round.
    /// The points laid towards the opening.
    int currentMeldsScore = 0;
    /// The user has opened.
    bool validateMinInitialMeldScore = false;

    // These last for a turn.
    /// The top card of the pile that the user took is in a meld.
    bool pickedUpCardUsed = false;
    /// The pickup stands, and the server has been told so or is about to be.
    bool validatePickupSent = false;

private:
    bool checkIfLastCardCanBeUsed() const override { return true; }
    Result checkMeld(MeldModel& meld) override;

    /// Judges a meld into which `played` have just gone from the hand. A refusal changes none of the marks.
    Result checkPlay(MeldModel& meld, const Cards& played);
    Result checkCards(const MeldModel& meld, int cardsLeftInHand) const;
    Result checkPickupUse(const MeldModel& meld, bool topCardUsed) const;
    void calculateMeldsScore(const Cards& played);

    /// Whether a pile of these cards is frozen.
    static bool checkForWildCard(std::string_view discardPileStr);
    static int getCanastaCardScore(const CardModel& card);
    int countCanstaMelds() const { return countLongMelds(); }
    bool checkForTempMeld() const;
};

} // namespace kestrova
