#pragma once

#include "gameEngine/GameLogic.h"

namespace kestrova {

/// Gin and Oklahoma, which differ only in the knock threshold. A player melds and then knocks; the others answer by
/// laying off.
class GinGameLogic : public GameLogic {
public:
    explicit GinGameLogic(RulesContext context) : GameLogic(std::move(context), {.low = true}) {}

    Result validateKnock(const Cards& selectedCards) const;
    Result validateDiscard(const Cards& selectedCards) override;
    Result validateAdd(MeldModel& meld, const Cards& selectedCards, AddRecord& addObject) override;

    /// The knocker had no deadwood, so nothing may be laid off.
    bool isGinWin = false;

private:
    bool checkIfLastCardCanBeUsed() const override;
    int getDeadWoodValue(const CardModel& knockCard) const;
};

} // namespace kestrova
