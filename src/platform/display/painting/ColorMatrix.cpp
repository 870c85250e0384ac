/*
 * Builds, chains and applies affine colour maps. Both constructors and then() end in of, which
 * gives a map a key hashed from its entries, or 0 for the identity, so that a caller can skip or
 * cache a recolouring by the key alone. Offsets are in units of 0 to 255 for unpremultiplied
 * colour, and apply adapts them to premultiplied pixels.
 */
#include "platform/display/painting/ColorMatrix.h"

#include "platform/display/painting/Hash.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace kestrova {

ColorMatrix::ColorMatrix(const ColorTransform& transform)
    : ColorMatrix(of({{{transform.redMultiplier, 0, 0, transform.redOffset},
                       {0, transform.greenMultiplier, 0, transform.greenOffset},
                       {0, 0, transform.blueMultiplier, transform.blueOffset}}})) {}

ColorMatrix::ColorMatrix(const ColorAdjustment& adjustment) {
    // Saturation scales, and hue turns, each colour's distance from the grey of its luminance.
    constexpr std::array luminance{0.213, 0.715, 0.072};
    // Each row sums to 0, so turning the hue leaves a grey, whose channels are equal, as it is.
    constexpr std::array<std::array<double, 3>, 3> quarterTurn{
        {{-0.213, -0.715, 0.928}, {0.143, 0.140, -0.283}, {-0.787, 0.715, 0.072}}};
    constexpr double midGrey = 128;
    const double saturation = 1 + adjustment.saturation / 100;
    const double contrast = 1 + adjustment.contrast / 100;
    const double turn = adjustment.hue * std::numbers::pi / 180;

    Rows rows{};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const double chroma = std::cos(turn) * (IDENTITY[row][column] - luminance[column]) +
                                  std::sin(turn) * quarterTurn[row][column];
            rows[row][column] = contrast * (luminance[column] + saturation * chroma);
        }
        // Contrast pivots on mid grey: 100 gives a factor of 2 and an offset of -128, so 128 stays
        // 128 while 100 becomes 72.
        rows[row][3] = midGrey * (1 - contrast) + adjustment.brightness;
    }
    *this = of(rows);
}

ColorMatrix ColorMatrix::of(const Rows& rows) {
    ColorMatrix matrix;
    if (rows == IDENTITY)
        return matrix;
    Hash hash;
    for (const auto& row : rows)
        for (const double entry : row)
            hash.add(entry);
    matrix._rows = rows;
    matrix._key = hash.value;
    return matrix;
}

ColorMatrix ColorMatrix::then(const ColorMatrix& outer) const {
    if (_key == 0 || outer._key == 0)
        return _key == 0 ? outer : *this;
    Rows rows{};
    for (std::size_t row = 0; row < 3; ++row) {
        // The outer offset is added as it stands, while this map's offset goes through the outer
        // factors in the loop below.
        rows[row][3] = outer._rows[row][3];
        for (std::size_t column = 0; column < 4; ++column)
            for (std::size_t inner = 0; inner < 3; ++inner)
                rows[row][column] += outer._rows[row][inner] * _rows[inner][column];
    }
    return of(rows);
}

void ColorMatrix::apply(QImage& image) const {
    // Fixed point. The offset is a factor on alpha, since the pixels are premultiplied.
    constexpr int one = 4096;
    // Keeps the sum within an int: four factors of at most 16 * 4096, each times 255, stay below
    // 67 million.
    constexpr double limit = 16;
    std::array<std::array<int, 4>, 3> factors{};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 4; ++column)
            factors[row][column] =
                qRound(std::clamp(_rows[row][column] / (column == 3 ? 255 : 1), -limit, limit) * one);

    const auto count = static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb);
    for (QRgb& pixel : std::span{reinterpret_cast<QRgb*>(image.bits()), count}) {
        const int alpha = qAlpha(pixel);
        const auto channel = [&](const std::array<int, 4>& by) {
            const int sum = by[0] * qRed(pixel) + by[1] * qGreen(pixel) + by[2] * qBlue(pixel) + by[3] * alpha;
            // A premultiplied channel may not exceed its alpha.
            return std::clamp((sum + one / 2) / one, 0, alpha);
        };
        if (alpha != 0)
            pixel = qRgba(channel(factors[0]), channel(factors[1]), channel(factors[2]), alpha);
    }
}

} // namespace kestrova
