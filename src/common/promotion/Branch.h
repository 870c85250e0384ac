#pragma once

#include "common/promotion/Condition.h"
#include "common/promotion/Decision.h"

#include <map>

namespace kestrova {

/// One alternative of a trigger: conditions, and the decisions to take when all of them hold.
class Branch {
public:
    /// The `invokeDecision` that runs every popup decision, in the server's order.
    static constexpr int INVOKE_ALL = -1;

    Branch(std::vector<Condition> branchConditions, DecisionList branchDecisions, int invokeCount);

    bool validate() const;
    /// The popup decisions to run this time, picked anew at each call.
    DecisionList getRandomPopupsDecision() const;

    std::vector<Condition> conditions;
    DecisionList decisions;
    /// `decisions` in two groups: the banners, and all that run one after another.
    DecisionList bannersDecisions;
    DecisionList popupDecisions;
    /// How many popup decisions one run picks.
    int invokeDecision;
};

/// The rules: the branches of each trigger, under its number as a text.
using TriggerMap = std::map<std::string, std::vector<Branch>>;

} // namespace kestrova
