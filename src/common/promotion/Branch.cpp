/*
 * Sorts a branch's decisions into banners and popups once, at construction, tests its conditions
 * together and draws the popups for a run.
 */
#include "common/promotion/Branch.h"

#include "common/promotion/PromotionsConsts.h"
#include "platform/data/Random.h"

#include <algorithm>

namespace kestrova {

Branch::Branch(std::vector<Condition> branchConditions, DecisionList branchDecisions, int invokeCount)
    : conditions(std::move(branchConditions)), decisions(std::move(branchDecisions)), invokeDecision(invokeCount) {
    for (const Ref<Decision>& decision : decisions) {
        const bool banner = decision->id == PromotionsConsts::DECISION_SHOW_BANNERS ||
                            decision->id == PromotionsConsts::DECISION_SHOW_FUNNEL_BANNER;
        (banner ? bannersDecisions : popupDecisions).push_back(decision);
    }
}

bool Branch::validate() const {
    // A branch without conditions holds.
    return std::ranges::all_of(conditions, &Condition::validate);
}

DecisionList Branch::getRandomPopupsDecision() const {
    // Needed before the loop, where a count of -1 would pick nothing.
    if (invokeDecision == INVOKE_ALL)
        return popupDecisions;

    // Drawing from a copy keeps an entry from being picked twice and leaves the branch unchanged.
    // Of five popups, a count of 2 gives two in random order, and 9 gives all five.
    DecisionList remaining = popupDecisions;
    DecisionList picked;
    while (std::ssize(picked) < invokeDecision && !remaining.empty()) {
        const auto pick = remaining.begin() + Random::current().below(static_cast<int>(remaining.size()));
        picked.push_back(*pick);
        remaining.erase(pick);
    }
    return picked;
}

} // namespace kestrova
