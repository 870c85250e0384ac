#pragma once

#include <cstdint>

namespace kestrova {

/// A colour as 0xRRGGBB.
using Color = std::uint32_t;

/// Each channel (0 to 255) times its multiplier plus its offset. Transparency is kept.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    /// The transform that gives every pixel one colour.
    static constexpr ColorTransform paint(Color color) {
        const auto channel = [color](int shift) { return static_cast<double>(color >> shift & 0xFFU); };
        return {0, 0, 0, channel(16), channel(8), channel(0)};
    }

    bool operator==(const ColorTransform&) const = default;
};

/// A photographic adjustment; all zero changes nothing. Hue is in degrees, the others run from -100 to 100.
struct ColorAdjustment {
    double brightness = 0;
    double contrast = 0;
    double hue = 0;
    double saturation = 0;

    bool operator==(const ColorAdjustment&) const = default;
};

/// A halo around an object's shape. It does not count towards the object's bounds.
struct Glow {
    Color color = 0xFFFFFF;
    double alpha = 0;
    double blur = 0;
    double strength = 1;

    bool operator==(const Glow&) const = default;
};

} // namespace kestrova
