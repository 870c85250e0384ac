/*
 * Reads the server's reply, an object keyed by trigger, into branches of conditions and decisions.
 * parse goes through the triggers, readBranch puts one branch together, and readCondition,
 * readDecision and readMaterial supply its parts. Reading has effects beyond the result: each
 * material begins to load when it is made, and those of plain popups are also listed in the
 * controller. A condition with an unusable value throws PromotionError, which ends the whole
 * parse.
 */
#include "common/promotion/PromotionParser.h"

#include "common/promotion/MarketingMaterial.h"
#include "common/promotion/PromotionController.h"
#include "common/promotion/PromotionsConsts.h"

namespace kestrova::PromotionParser {
namespace {

using namespace PromotionsConsts;

/// The server writes a list as an array or as an object.
std::vector<Json> listOf(const Json& list) {
    std::vector<Json> elements = list.items();
    // The keys are dropped: {"0": a, "1": b} gives the same elements as [a, b].
    for (const auto& [key, element] : list.members())
        elements.push_back(element);
    return elements;
}

bool carriesMaterials(int decisionId) {
    return decisionId == DECISION_SHOW_POPUPS || decisionId == DECISION_SHOW_BANNERS ||
           decisionId == DECISION_SHOW_FUNNEL_POPUP || decisionId == DECISION_SHOW_FUNNEL_BANNER;
}

Condition readCondition(const PromotionController& controller, const Json& source) {
    const Json value = source["value"];
    // A null value is let through and becomes nullopt below, which keeps it apart from an empty
    // list.
    if (!value.isNull() && !value.isArray() && !value.isObject())
        throw PromotionError{"the value of a condition is not a list"};
    return {controller, source["type"].text(), source["id"].integer(),
            value.isNull() ? std::nullopt : std::optional{listOf(value)}};
}

Ref<MarketingMaterial> readMaterial(const PromotionController& controller, const Json& source) {
    // The base address is asked for here, so an override of getPath must know it before the rules
    // are parsed.
    return make<MarketingMaterial>(controller.getPath(),
                                   MaterialRecord{.id = source["id"].integer(),
                                                  .mime_type = source["mime_type"].text(),
                                                  .actionId = source["action_id"].integer(),
                                                  .location = source["location"].text(),
                                                  .style = source["style"],
                                                  .actionParam = source["action_param"].text(),
                                                  .source = source["src"].text(),
                                                  .expired_date = source["expired_date"].real(),
                                                  .externalParam = source["external_param"].text()});
}

Ref<Decision> readDecision(PromotionController& controller, const Json& source) {
    Decision decision{.id = source["id"].integer(),
                      .order = source["order"].text(),
                      .oneTimeSession = source["one_time_session"].truthy(),
                      .weight = source["weight"].integer()};
    // For other decisions the value is not read at all.
    if (carriesMaterials(decision.id))
        for (const Json& material : listOf(source["value"]))
            decision.marketingMaterial.push_back(readMaterial(controller, material));
    // Funnel popups are left out. The list shares ownership, so these materials outlive the
    // decision when a later reply replaces its trigger.
    if (decision.id == DECISION_SHOW_POPUPS)
        for (const Ref<MarketingMaterial>& material : decision.marketingMaterial)
            controller.openPopupFromBannerMaterialVec.push_back(material);
    return make<Decision>(std::move(decision));
}

Branch readBranch(PromotionController& controller, const Json& source) {
    // Conditions come first: a malformed one throws before any material of this branch has begun
    // to load.
    std::vector<Condition> conditions;
    for (const Json& condition : listOf(source["conditions"]))
        conditions.push_back(readCondition(controller, condition));
    DecisionList decisions;
    for (const Json& decision : listOf(source["decisions"]))
        decisions.push_back(readDecision(controller, decision));
    return {std::move(conditions), std::move(decisions), source["invoke_decisions"].integer()};
}

} // namespace

void parse(PromotionController& controller, const Json& reply, TriggerMap& triggers) {
    for (const auto& [trigger, sources] : reply.members()) {
        // A trigger that is new to the map is created here. One that the reply names with an empty
        // list ends up without branches, and so runs nothing.
        std::vector<Branch>& branches = triggers[trigger];
        branches.clear();
        // Each branch is added once it is complete, so an error leaves the earlier ones in place
        // and adds nothing of the broken one.
        for (const Json& source : listOf(sources))
            branches.push_back(readBranch(controller, source));
    }
}

} // namespace kestrova::PromotionParser
