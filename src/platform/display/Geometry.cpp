/*
 * Does the arithmetic for boxes and affine transforms behind layout, painting and hit testing.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace kestrova {

bool Rect::intersects(const Rect& other) const {
    // The comparisons are strict, so boxes that only share an edge do not intersect.
    return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
}

Rect Rect::united(const Rect& other) const {
    if (empty() || other.empty())
        return empty() ? other : *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Matrix::map(const Rect& rect) const {
    const Point corner = map(rect.topLeft());
    // The mapped edges start at the mapped corner, and their negative parts move the box's origin.
    // A quarter turn of a 10 by 20 box gives across (0, 10) and down (-20, 0): the box starts 20
    // to the left and is 20 by 10.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::then(const Matrix& outer) const {
    const Point origin = outer.map(Point{tx, ty});
    return {.a = outer.a * a + outer.c * b,
            .b = outer.b * a + outer.d * b,
            .c = outer.a * c + outer.c * d,
            .d = outer.b * c + outer.d * d,
            .tx = origin.x,
            .ty = origin.y};
}

Matrix Matrix::inverted() const {
    constexpr double far = 1e9;
    const double determinant = a * d - b * c;
    // Also catches subnormal, infinite and NaN determinants. The far point lies outside any box of
    // ordinary size, so an object scaled to 0 is not hit.
    if (!std::isnormal(determinant))
        return {.a = 0, .d = 0, .tx = far, .ty = far};
    return {.a = d / determinant,
            .b = -b / determinant,
            .c = -c / determinant,
            .d = a / determinant,
            .tx = (c * ty - d * tx) / determinant,
            .ty = (b * tx - a * ty) / determinant};
}

} // namespace kestrova
