#pragma once

#include "gameEngine/GameLogic.h"

namespace kestrova {

/// Burraco: jokers and twos are wild, one to a meld. A player who runs out of cards takes a side stock, and after that
/// goes out only with a burraco on the table.
class BurracoGameLogic : public GameLogic {
public:
    explicit BurracoGameLogic(RulesContext context) : GameLogic(std::move(context), {.high = true, .low = true}) {}

    Result validateDiscard(const Cards& selectedCards) override;
    Result validateAdd(MeldModel& meld, const Cards& selectedCards, AddRecord& addObject) override;

    /// `validateAdd` without regard to the user's hand: places the card that another player has added.
    Result placeCard(MeldModel& meld, const CardModel& card, AddRecord& addObject);

    Result checkSetMeld(const MeldModel& meld) const override;

    /// Also puts the run in order and places its wild card, raising nothing.
    Result checkRunMeld(MeldModel& meld) override;

    /// The rank for which the wild card at a position of a run stands.
    static std::string getRepresentedJoker(const MeldModel& meld, int indexInHand);

private:
    /// Whether the user can still take a side stock.
    bool checkIfLastCardCanBeUsed() const override;
    bool checkForBurracoMeld() const { return countLongMelds() > 0; }

    Result checkMeld(MeldModel& meld) override;
    Result validateJokerMeld(MeldModel& meld);
    Result validateWildcardMeld(MeldModel& meld, int numOfWildCards);
    /// Puts the wild card into the one gap of a sorted run, or else at the given end, and makes that the meld.
    Result completeRun(MeldModel& meld, Cards naturals, const Ref<CardModel>& wild, std::string_view spareEnd) const;

    Result validateSwitch(MeldModel& meld, const CardModel& card, AddRecord& addObject) const;
    /// The end of a run at which the card goes; empty for none. A wild card moves to the other end if that makes room.
    static std::string_view makeRoomInRun(MeldModel& meld, const CardModel& card);

    /// Whether a wild card of the run stands for another card.
    static bool checkSpecialMeld(const MeldModel& meld);
    static std::vector<int> getRepresentedCards(const MeldModel& meld);
    /// 0 for a run of wild cards alone.
    static char getRunMeldSuit(const MeldModel& meld);
};

} // namespace kestrova
