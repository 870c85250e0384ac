#pragma once

#include "platform/display/Effects.h"

#include <array>

class QImage;

namespace kestrova {

/// An affine map of red, green and blue, into which the tints of an object and all its ancestors fold.
class ColorMatrix {
public:
    ColorMatrix() = default;
    explicit ColorMatrix(const ColorTransform& transform);
    explicit ColorMatrix(const ColorAdjustment& adjustment);

    /// This map followed by `outer`.
    ColorMatrix then(const ColorMatrix& outer) const;
    /// 0 for the map that changes nothing.
    std::uint64_t key() const { return _key; }
    /// Recolours a premultiplied or opaque image.
    void apply(QImage& image) const;

private:
    /// One row per channel: three factors and an offset.
    using Rows = std::array<std::array<double, 4>, 3>;
    static constexpr Rows IDENTITY{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    static ColorMatrix of(const Rows& rows);

    Rows _rows = IDENTITY;
    std::uint64_t _key = 0;
};

} // namespace kestrova
