/*
 * Makes random changes to a text, each built on `pick`, which returns a view of one piece chosen
 * evenly among those between separators. The view's place in the text then tells where to replace,
 * erase or insert. The random state advances with each draw, so the same seed and the same calls
 * give the same results.
 */
#include "support/Garbler.h"

#include "platform/data/Number.h"

#include <vector>

namespace kestrova {
namespace {

constexpr std::string_view PUNCTUATION = "[]^~{}`|\"',: \n";

constexpr const char* NUMBERS[] = {"-1",         "0.5",        "1e-9",        "100",        "999",  "20000", "65536",
                                   "2147483647", "2147483646", "-2147483648", "4294967296", "1e18", "1e308", "-1e308"};
constexpr const char* WORDS[] = {"",     "null", "true", "nan", "~",   "*",  "xx",  "$J", "$J$J$J",
                                 "3H3D", "2C2C", "AS",   "0H",  "R",   "S",  "I",   "O",  "N",
                                 "A",    "W",    "C",    "F",   "<b>", "%1", "שלום"};

// The piece must be a view into this very text, not into a copy, and the text must not have
// changed since.
std::size_t offsetOf(std::string_view piece, const std::string& text) {
    return static_cast<std::size_t>(piece.data() - text.data());
}

} // namespace

std::string Garbler::changeValue(std::string text) {
    const std::string_view old = pick(text, PUNCTUATION);
    // One time in four the new value comes from the text itself. It is a string of its own,
    // because the replacement overwrites what a view would show.
    const std::string value = below(4) == 0 ? std::string{pick(text, PUNCTUATION)} : awkwardValue(old);
    return text.replace(offsetOf(old, text), old.size(), value);
}

std::string Garbler::changePiece(std::string text) {
    // The line break stands three times to be drawn in half of the cases.
    constexpr const char* ends[] = {"\n", "\n", "\n", "~[\n", ",", "CDHS[\n"};
    const std::string_view picked = pick(text, ends[below(std::size(ends))]);
    const std::size_t start = offsetOf(picked, text);
    // One character more than was picked takes the separator along: in "a\nb\n", dropping "a"
    // leaves "b\n" and repeating it gives "a\na\nb\n". At the end of the text there may be none to
    // take.
    const std::string piece = text.substr(start, picked.size() + 1);
    if (below(2) == 0)
        return text.erase(start, piece.size());
    // One time in eight the piece is added 1 to 60 times, otherwise once.
    for (std::size_t copies = below(8) == 0 ? 1 + below(60) : 1; copies > 0; --copies)
        text.insert(start, piece);
    return text;
}

std::string Garbler::splice(std::string text, std::string_view other) {
    const std::size_t start = offsetOf(pick(text, "\n"), text);
    for (std::size_t lines = 1 + below(3); lines > 0; --lines)
        text.insert(start, std::string{pick(other, "\n")} + '\n');
    return text;
}

// With brackets as separators, "5[[3" yields "5", an empty piece and "3", while "B9]]7[2" yields
// only "B9", "7" and "2".
std::string_view Garbler::pick(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        // An empty parameter is a value too; the gaps in JSON's punctuation are not.
        if (end > start || (start > 0 && text.substr(start - 1, 2) == "[["))
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // Without pieces the whole text is returned, which also keeps `below` from dividing by zero.
    return pieces.empty() ? text : pieces[below(pieces.size())];
}

std::string Garbler::awkwardValue(std::string_view old) {
    constexpr std::size_t smallNumbers = 15;
    // A number is always replaced by a number, but other text by a word two times in three.
    if (!Number::parse(old) && below(3) != 0)
        return WORDS[below(std::size(WORDS))];
    return below(2) == 0 ? std::to_string(below(smallNumbers)) : NUMBERS[below(std::size(NUMBERS))];
}

} // namespace kestrova
