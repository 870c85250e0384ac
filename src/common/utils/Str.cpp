/*
 * Splits, measures, pads, trims and replaces text held as UTF-8. Lengths and widths count code
 * points rather than bytes, by counting the bytes that begin one; the padding functions build on
 * that count. Searching and splitting work on plain bytes.
 */
#include "common/utils/Str.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace kestrova::Str {
namespace {

bool startsCharacter(char byte) {
    // Continuation bytes have the form 10xxxxxx. Of the two bytes of "é", C3 and A9, only C3
    // counts.
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

bool isVisible(char byte) {
    return static_cast<unsigned char>(byte) > ' ';
}

std::size_t roomLeft(std::string_view input, std::size_t width) {
    // The minimum keeps the unsigned subtraction from wrapping around when the input is wider than
    // the width.
    return width - std::min(width, length(input));
}

std::string filling(std::string_view input, std::string_view padding, std::size_t width) {
    const std::size_t step = length(padding);
    // Rounds up, so the result can exceed the width: "7" with padding "ab" and width 4 has room
    // for 3, takes two copies and becomes "abab7" in front.
    return step == 0 ? "" : repeat(padding, (roomLeft(input, width) + step - 1) / step);
}

} // namespace

std::vector<std::string> split(std::string_view input, char separator) {
    std::vector<std::string> pieces;
    // Empty pieces are kept: "a,,b" gives "a", "" and "b", and an empty input gives one empty
    // piece.
    for (std::size_t end = 0; (end = input.find(separator)) != std::string_view::npos; input.remove_prefix(end + 1))
        pieces.emplace_back(input.substr(0, end));
    pieces.emplace_back(input);
    return pieces;
}

std::size_t length(std::string_view input) {
    return static_cast<std::size_t>(std::ranges::count_if(input, startsCharacter));
}

std::string_view first(std::string_view input, std::size_t count) {
    std::size_t started = 0;
    // Stops at the first byte of the character after the last wanted one, so no character is cut
    // in half.
    const auto end = std::ranges::find_if(input, [&](char byte) { return startsCharacter(byte) && ++started > count; });
    return {input.begin(), end};
}

std::string repeat(std::string_view input, std::size_t count) {
    std::string repeated;
    for (std::size_t i = 0; i < count; ++i)
        repeated += input;
    return repeated;
}

std::string replace(std::string_view input, std::string_view target, std::string_view replaceWith) {
    std::string result;
    // The search resumes behind each match, so inserted text is not searched again. An empty
    // target would match forever and is skipped.
    for (std::size_t at = 0; !target.empty() && (at = input.find(target)) != std::string_view::npos;) {
        result.append(input.substr(0, at)).append(replaceWith);
        input.remove_prefix(at + target.size());
    }
    return result.append(input);
}

bool isEmpty(std::string_view input) {
    return input.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

std::string trim(std::string_view input) {
    return trimEnd(trimFront(input));
}

std::string trimFront(std::string_view input) {
    return {std::ranges::find_if(input, isVisible), input.end()};
}

std::string trimEnd(std::string_view input) {
    return {input.begin(), std::find_if(input.rbegin(), input.rend(), isVisible).base()};
}

std::string pad(std::string_view input, std::string_view paddingFront, std::string_view paddingEnd, std::size_t width) {
    const std::size_t step = length(paddingFront) + length(paddingEnd);
    // Rounds down to whole pairs: "ab" between dashes becomes "--ab--" for width 6, but "-ab-" for
    // width 5.
    const std::size_t count = step == 0 ? 0 : roomLeft(input, width) / step;
    return repeat(paddingFront, count).append(input).append(repeat(paddingEnd, count));
}

std::string padFront(std::string_view input, std::string_view padding, std::size_t width) {
    return filling(input, padding, width).append(input);
}

std::string padEnd(std::string_view input, std::string_view padding, std::size_t width) {
    return std::string{input} + filling(input, padding, width);
}

std::string formatPosition(int position) {
    constexpr std::array suffixes{"th", "st", "nd", "rd"};
    if (position == 0)
        return "";
    // Widened first, because the magnitude of the lowest int does not fit an int.
    const auto number = static_cast<std::size_t>(std::llabs(position));
    // A tens digit of 1 forces "th": 22 gives "22nd", but 12 and 112 give "12th" and "112th".
    const bool irregular = number % 10 < suffixes.size() && number / 10 % 10 != 1;
    return std::to_string(number) + suffixes.at(irregular ? number % 10 : 0);
}

} // namespace kestrova::Str
