/*
 * Cuts lists of card codes into two-character pieces, dropping half a code at the end.
 */
#include "models/CardCode.h"

namespace kestrova::CardCode {

std::vector<std::string> split(std::string_view codes) {
    std::vector<std::string> list;
    list.reserve(codes.size() / LENGTH);
    for (; codes.size() >= LENGTH; codes.remove_prefix(LENGTH))
        list.emplace_back(codes.substr(0, LENGTH));
    return list;
}

std::string last(std::string_view codes) {
    const std::size_t cards = codes.size() / LENGTH;
    // For "3H4D5" there are 5 / 2 = 2 cards, so the piece from position 2, "4D", is returned.
    return cards == 0 ? std::string{} : std::string{codes.substr((cards - 1) * LENGTH, LENGTH)};
}

} // namespace kestrova::CardCode
