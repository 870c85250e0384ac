#pragma once

#include "platform/data/Number.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Operations on UTF-8 texts. Lengths count characters, not bytes.
namespace kestrova::Str {

/// A text as it is, a flag as "true" or "false", a number or an enumerator in decimal.
template <class Value>
std::string of(const Value& value) {
    if constexpr (std::is_same_v<Value, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_same_v<Value, char>)
        return std::string(1, value);
    else if constexpr (std::is_enum_v<Value>)
        return of(static_cast<std::underlying_type_t<Value>>(value));
    else if constexpr (std::is_integral_v<Value>)
        return std::to_string(value);
    else if constexpr (std::is_floating_point_v<Value>)
        return Number::text(value);
    else
        return std::string{std::string_view{value}};
}

/// The pieces between the separators, the empty ones included; there is always at least one.
std::vector<std::string> split(std::string_view input, char separator);

/// The items as texts with the separator between them.
template <class Items>
std::string separated(const Items& items, std::string_view separator) {
    std::string joined;
    std::string_view gap;
    for (const auto& item : items) {
        joined.append(gap).append(of(item));
        gap = separator;
    }
    return joined;
}

/// The items as texts, each between the prefix and the suffix.
template <class Items>
std::string join(const Items& items, std::string_view prefix = "", std::string_view suffix = "") {
    std::string joined;
    for (const auto& item : items)
        joined.append(prefix).append(of(item)).append(suffix);
    return joined;
}

std::size_t length(std::string_view input);
/// The first `count` characters.
std::string_view first(std::string_view input, std::size_t count);

std::string repeat(std::string_view input, std::size_t count);
std::string replace(std::string_view input, std::string_view target, std::string_view replaceWith);

/// Whether the text holds nothing but white space.
bool isEmpty(std::string_view input);
/// The text without blanks and control characters at its ends.
std::string trim(std::string_view input);
std::string trimFront(std::string_view input);
std::string trimEnd(std::string_view input);

/// Wraps the text in both paddings for as long as it stays within `width`.
std::string pad(std::string_view input, std::string_view paddingFront, std::string_view paddingEnd, std::size_t width);
/// Adds the padding until the text is at least `width` long.
std::string padFront(std::string_view input, std::string_view padding, std::size_t width);
std::string padEnd(std::string_view input, std::string_view padding, std::size_t width);

/// The English ordinal of the absolute value, as "21st"; empty for 0.
std::string formatPosition(int position);

} // namespace kestrova::Str
