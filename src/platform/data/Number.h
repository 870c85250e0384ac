#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Conversions between numbers and outside text. None of them can fail or overflow.
namespace kestrova::Number {

/// The finite decimal number that the whole text spells, blanks around it allowed.
std::optional<double> parse(std::string_view text);

/// As `parse`, with 0 for anything else.
double real(std::string_view text);

/// The value without its fraction, held within the range of `int`; 0 for not-a-number.
int integer(double value);
int integer(std::string_view text);

/// Plain decimal text: "250", "6.7", never an exponent or a trailing ".0".
std::string text(double value);

} // namespace kestrova::Number
