#pragma once

#include "platform/data/Json.h"

namespace kestrova {

class PromotionController;

/// A test of one of the player's counters.
class Condition {
public:
    /// `value` is none for a condition that came without a list, which never holds.
    Condition(const PromotionController& controller, std::string type, int operandId,
              std::optional<std::vector<Json>> value);

    bool validate() const;

private:
    bool fitsLastGame() const;
    double operand() const;
    bool inRange(int value) const;
    Json element(std::size_t index) const;

    const PromotionController* _controller;
    std::string _type;
    int _operandId;
    std::optional<std::vector<Json>> _value;
};

} // namespace kestrova
