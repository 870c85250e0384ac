#pragma once

#include "gameEngine/Rummy51GameLogic.h"

namespace kestrova {

/// Rummy 40: Rummy 51 with a lower opening and no low ace, in which a card from the pile must go into a new meld.
class Rummy40GameLogic : public Rummy51GameLogic {
public:
    explicit Rummy40GameLogic(RulesContext context);

    Result validateDiscard(const Cards& selectedCards) override;

private:
    bool checkCardUsedInMeld(std::string_view card) const;
};

} // namespace kestrova
