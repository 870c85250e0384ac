/*
 * Converts between numbers and text independently of the locale; the conversions from text build
 * on `parse`, and each function settles its own odd input.
 */
#include "platform/data/Number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>

namespace kestrova::Number {

std::optional<double> parse(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For blanks alone the search finds nothing, and `npos` + 1 wraps to 0, which leaves the text
    // empty.
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    if (text.starts_with('+'))
        text.remove_prefix(1);

    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops early and "inf" is not finite, so neither counts as a number.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double real(std::string_view text) {
    return parse(text).value_or(0);
}

int integer(double value) {
    // Clamped before the cast, which is undefined outside the range of `int`: 3e9 gives
    // 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int integer(std::string_view text) {
    return integer(real(text));
}

std::string text(double value) {
    // Catches negative zero too, which would print as "-0".
    if (value == 0 || !std::isfinite(value))
        return "0";
    std::array<char, 400> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

} // namespace kestrova::Number
