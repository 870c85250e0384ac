#pragma once

#include <algorithm>
#include <functional>
#include <random>
#include <utility>
#include <vector>

/// Operations on lists. A `property` is a member pointer, or any function of an element.
namespace kestrova::Arr {

template <class T>
inline const std::vector<T> NULL_ARRAY;

/// Up to `limit` elements whose property equals the value, from the last one down; a limit below 1 means all.
template <class T, class Property, class Value>
std::vector<T> filter(const std::vector<T>& input, Property property, const Value& value, int limit = 1) {
    std::vector<T> found;
    for (auto it = input.rbegin(); it != input.rend() && (limit < 1 || std::ssize(found) < limit); ++it)
        if (std::invoke(property, *it) == value)
            found.push_back(*it);
    return found;
}

/// `returnLength` elements drawn at random; all of them for 0.
template <class T>
std::vector<T> shuffle(std::vector<T> input, std::size_t returnLength = 0) {
    std::ranges::shuffle(input, std::mt19937{std::random_device{}()});
    if (returnLength != 0 && returnLength < input.size())
        input.erase(input.begin() + static_cast<std::ptrdiff_t>(returnLength), input.end());
    return input;
}

/// The numbers from `start` to `end`, both included, up or down; none when the two are equal.
inline std::vector<int> range(int start, int end) {
    std::vector<int> numbers;
    for (int number = start; number != end; number += start < end ? 1 : -1)
        numbers.push_back(number);
    if (!numbers.empty())
        numbers.push_back(end);
    return numbers;
}

template <class T>
std::vector<T> difference(std::vector<T> input, const std::vector<T>& subtract) {
    std::erase_if(input, [&](const T& element) { return std::ranges::find(subtract, element) != subtract.end(); });
    return input;
}

template <class List>
auto toArray(const List& list) {
    return std::vector(std::begin(list), std::end(list));
}

template <class List>
bool inRange(const List& input, std::integral auto index) {
    return std::cmp_greater_equal(index, 0) && std::cmp_less(index, std::size(input));
}

} // namespace kestrova::Arr
