/*
 * Mixes values one after another into a 64-bit key, so the order in which they are added counts.
 */
#pragma once

#include "platform/display/Geometry.h"

#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>

namespace kestrova {

/// Folds values into a 64-bit key, under which equal pixels are found again.
struct Hash {
    template <std::integral Integer>
    Hash& add(Integer number) {
        constexpr std::uint64_t golden = 0x9E3779B97F4A7C15;
        constexpr std::uint64_t scramble = 0xBF58476D1CE4E5B9;
        value = (value ^ static_cast<std::uint64_t>(number)) * golden;
        value = (value ^ value >> 32U) * scramble;
        value ^= value >> 29U;
        return *this;
    }
    // Hashes the bits, so 0.0 and -0.0 give different keys although they compare equal.
    Hash& add(double number) { return add(std::bit_cast<std::uint64_t>(number)); }
    Hash& add(std::string_view text) { return add(std::hash<std::string_view>{}(text)); }
    Hash& add(Point point) { return add(point.x).add(point.y); }
    Hash& add(const Rect& rect) { return add(rect.topLeft()).add(rect.width).add(rect.height); }

    template <class... Values>
    static std::uint64_t of(const Values&... values) {
        Hash hash;
        (hash.add(values), ...);
        return hash.value;
    }

    // Does not start at 0, because adding zeros to 0 leaves it 0, and lists of zeros of different
    // lengths would share a key.
    std::uint64_t value = 1;
};

} // namespace kestrova
