#pragma once

#include "platform/Ref.h"

#include <string>
#include <vector>

namespace kestrova {

class MarketingMaterial;

using MaterialList = std::vector<Ref<MarketingMaterial>>;

/// One thing that a branch of the rules does.
struct Decision {
    /// One of `PromotionsConsts::DECISION_*`.
    int id = 0;
    std::string order;
    MaterialList marketingMaterial;
    bool oneTimeSession = false;
    /// The chance, in percent, that it runs when its turn comes.
    int weight = 0;
    /// It is for one time only, and has run.
    bool fullfilled = false;
};

using DecisionList = std::vector<Ref<Decision>>;

} // namespace kestrova
