#pragma once

namespace kestrova {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool intersects(const Rect& other) const;
    /// The smallest rectangle around both; an empty one counts as nothing.
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The box around the transformed rectangle.
    Rect map(const Rect& rect) const;
    /// This transform followed by `outer`.
    Matrix then(const Matrix& outer) const;
    /// The transform that undoes this one; one that flattens the plane gives a transform onto a single far point.
    Matrix inverted() const;
    bool operator==(const Matrix&) const = default;
};

} // namespace kestrova
