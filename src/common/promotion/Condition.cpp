/*
 * Tests one counter of the player against the values of a rule. `validate()` first rejects a
 * condition that has no list or does not fit the result of the last game, then fetches the counter
 * by operand id and compares it as a range, an exact number or a cycle. Any other type never
 * holds.
 */
#include "common/promotion/Condition.h"

#include "common/promotion/PromotionController.h"
#include "common/promotion/PromotionsConsts.h"

#include <cmath>
#include <cstdint>

namespace kestrova {
namespace {

using namespace PromotionsConsts;

/// The rules count in 32 bits: a larger value wraps around.
int wrapped(double value) {
    // This is 2 to the power of 32. Taking the remainder first keeps a huge value within 64 bits
    // for the cast; 3000000000 then wraps to -1294967296.
    constexpr double span = 4294967296.0;
    return std::isfinite(value) ? static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, span))) : 0;
}

/// What is no number reads as not-a-number, with which every comparison is false.
double numberOf(const Json& element) {
    return element.real(std::nan(""));
}

} // namespace

Condition::Condition(const PromotionController& controller, std::string type, int operandId,
                     std::optional<std::vector<Json>> value)
    : _controller(&controller), _type(std::move(type)), _operandId(operandId), _value(std::move(value)) {}

bool Condition::validate() const {
    // The list is tested first because `element()` dereferences it unchecked.
    if (!_value || !fitsLastGame())
        return false;
    const int value = wrapped(operand());
    if (_type == CONDITION_TYPE_RANGE)
        return inRange(value);
    if (_type == CONDITION_TYPE_NUMBER)
        return value == wrapped(element(0).real());
    // With a cycle of 5, the counter 10 holds and 12 does not; 0 holds too. A cycle of 0 or one
    // that is no number gives not-a-number, which never equals 0.
    return _type == CONDITION_TYPE_CYCLE && std::fmod(value, numberOf(element(0))) == 0;
}

bool Condition::fitsLastGame() const {
    // Ties win counters to a won game and lose counters to a lost one. Otherwise a rule for 3 wins
    // could hold again after a loss that left the count at 3.
    switch (_operandId) {
    case CONDITION_OPERAND_NUM_WIN:
    case CONDITION_OPERAND_WIN_IN_ROW:
    case CONDITION_OPERAND_EVERY_NUM_WIN: return _controller->win;
    case CONDITION_OPERAND_NUM_LOSE:
    case CONDITION_OPERAND_LOSE_IN_ROW: return !_controller->win;
    default: return true;
    }
}

double Condition::operand() const {
    switch (_operandId) {
    case CONDITION_OPERAND_BALANCE: return _controller->getOperandBalance();
    case CONDITION_OPERAND_NUM_GAMES:
    case CONDITION_OPERAND_EVERY_NUM_GAMES: return _controller->getOperandNumGames();
    case CONDITION_OPERAND_NUM_WIN:
    case CONDITION_OPERAND_EVERY_NUM_WIN: return _controller->getOperandNumWins();
    case CONDITION_OPERAND_NUM_LOSE: return _controller->getOperandNumLoses();
    case CONDITION_OPERAND_WIN_IN_ROW: return _controller->getOperandNumWinsInRow();
    case CONDITION_OPERAND_LOSE_IN_ROW: return _controller->getOperandNumLosesInRow();
    case CONDITION_OPERAND_NUM_SESSION:
    case CONDITION_OPERAND_EVERY_NUM_SESSION: return _controller->getOperandNumSessions();
    // An unknown operand counts as 0 and can still hold, for instance in a range below 5.
    default: return 0;
    }
}

bool Condition::inRange(int value) const {
    const std::string comparison = element(1).text();
    const double bound = numberOf(element(2));
    // The list is lower bound, comparison, upper bound: 10, "-", 20 holds from 10 to 20, both
    // included. The other comparisons ignore the first element, so ">" with 20 holds from 21.
    if (comparison == "-")
        return numberOf(element(0)) <= value && value <= bound;
    return (comparison == ">" && value > bound) || (comparison == "<" && value < bound) ||
           (comparison == ">=" && value >= bound) || (comparison == "<=" && value <= bound);
}

Json Condition::element(std::size_t index) const {
    // A list that is too short yields a default `Json` instead of a read past its end.
    return index < _value->size() ? (*_value)[index] : Json{};
}

} // namespace kestrova
