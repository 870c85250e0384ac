#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A card is written as its rank and its suit ("0H" is the ten of hearts), a list of cards as their codes in a row.
namespace kestrova::CardCode {

inline constexpr std::size_t LENGTH = 2;

/// From the low ace to the high one.
inline constexpr std::string_view RANKS_IN_ORDER = "A234567890JQKA";

inline constexpr char JOKER[] = "$J";
inline constexpr char BACK[] = "BG";
/// What stands for the card that an opponent drew.
inline constexpr char HIDDEN[] = "xx";

/// The number of cards in a list. Here and below, half a code at the end is no card.
inline int count(std::string_view codes) {
    return static_cast<int>(codes.size() / LENGTH);
}

std::vector<std::string> split(std::string_view codes);

/// The last code of a list; empty when it has none.
std::string last(std::string_view codes);

inline bool isRedThree(std::string_view code) {
    return code == "3D" || code == "3H";
}

/// A joker or a two: the wild cards of Burraco and Canasta.
inline bool isWild(std::string_view code) {
    return code == JOKER || code.starts_with('2');
}

} // namespace kestrova::CardCode
