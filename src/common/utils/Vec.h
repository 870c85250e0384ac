#pragma once

#include "common/utils/Arr.h"
#include "platform/Ref.h"

#include <optional>

/// Operations on lists beyond those of `Arr`, and the two that differ from theirs.
namespace kestrova::Vec {

using Arr::difference;
using Arr::shuffle;

template <class T>
std::vector<T> create() {
    return {};
}

template <class T>
constexpr bool isVector(const T& /*input*/) {
    return requires {
        requires std::is_same_v<T, std::vector<typename T::value_type>>;
    };
}

/// The elements that are a `Wanted`.
template <class Wanted, class T>
std::vector<Ref<Wanted>> extract(const std::vector<Ref<T>>& input) {
    std::vector<Ref<Wanted>> found;
    for (const Ref<T>& element : input)
        if (auto wanted = std::dynamic_pointer_cast<Wanted>(element))
            found.push_back(std::move(wanted));
    return found;
}

/// The elements equal to the value, from the last one down.
template <class T>
std::vector<T> some(const std::vector<T>& input, const T& value) {
    return Arr::filter(input, std::identity{}, value, 0);
}

/// As `Arr::filter`, but a limit below 1 means 1.
template <class T, class Property, class Value>
std::vector<T> filter(const std::vector<T>& input, Property property, const Value& value, int limit = 1) {
    return Arr::filter(input, property, value, std::max(limit, 1));
}

/// The first index from `fromIndex` on whose element's property equals the value; -1 when there is none.
template <class T, class Property, class Value>
int indexOf(const std::vector<T>& input, Property property, const Value& value, std::size_t fromIndex = 0) {
    for (std::size_t i = fromIndex; i < input.size(); ++i)
        if (std::invoke(property, input[i]) == value)
            return static_cast<int>(i);
    return -1;
}

/// The first element of each whole stride within the `end` places from `start`; 0 stands for the list's length.
template <class T>
std::vector<T> step(const std::vector<T>& input, std::size_t stride = 1, std::size_t start = 0, std::size_t end = 0) {
    const std::size_t span = end == 0 ? input.size() : end;
    std::vector<T> picked;
    for (std::size_t i = start; stride > 0 && i < input.size() && i + stride <= start + span; i += stride)
        picked.push_back(input[i]);
    return picked;
}

inline std::optional<std::vector<int>> range(int start, int end) {
    return start == end ? std::nullopt : std::optional{Arr::range(start, end)};
}

/// The first `length` multiples of the distance divided by `length` + 1, and then `end`.
inline std::optional<std::vector<double>> floatRange(double start, double end, int length) {
    if (start == end)
        return std::nullopt;
    std::vector<double> numbers;
    for (int i = 0; i < length; ++i)
        numbers.push_back(std::abs(end - start) / (length + 1.0) * (i + 1));
    numbers.push_back(end);
    return numbers;
}

} // namespace kestrova::Vec
