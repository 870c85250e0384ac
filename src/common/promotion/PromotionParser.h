#pragma once

#include "common/promotion/Branch.h"

#include <stdexcept>

namespace kestrova {

/// The rules are malformed from some point on.
class PromotionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns the web server's reply into rules.
namespace PromotionParser {

/// Replaces the triggers that the reply names, and starts to load their materials. What was built before a
/// `PromotionError` stays.
void parse(PromotionController& controller, const Json& reply, TriggerMap& triggers);

} // namespace PromotionParser
} // namespace kestrova
