#pragma once

#include "common/promotion/PromotionsConsts.h"

#include <nlohmann/json.hpp>

/// Writing promotion rules as the web server does.
namespace kestrova {

using nlohmann::json;

/// A decision that always runs.
inline json decision(int id, const std::vector<json>& materials = {}) {
    return {{"id", id}, {"weight", 100}, {"value", materials}};
}

/// A branch that always holds, and runs its decisions in order.
inline json branch(const std::vector<json>& decisions) {
    return {{"invoke_decisions", -1}, {"decisions", decisions}};
}

/// Such a branch for the login trigger.
inline std::string rules(const std::vector<json>& decisions) {
    return json{{"1", json::array({branch(decisions)})}}.dump();
}

} // namespace kestrova
