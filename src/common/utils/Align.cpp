/*
 * Moves display objects so that their edges or middles meet those of another object, and works out
 * grid positions. The placing functions differ only in the pair of At values they pass to align,
 * which does the measuring and the moving. The grid functions are separate from this and only
 * return points.
 */
#include "common/utils/Align.h"

#include <algorithm>
#include <cmath>

namespace kestrova::Align {
namespace {

/// Where on one axis two boxes are to meet.
enum class At { anywhere, start, middle, wholeMiddle, end };

// For a span from 0 to 101, middle gives 50.5 and wholeMiddle 50. With anywhere both boxes give 0,
// so their difference leaves that axis unmoved.
double coordinate(At at, double start, double end) {
    switch (at) {
    case At::start: return start;
    case At::middle: return (start + end) / 2;
    case At::wholeMiddle: return std::floor((start + end) / 2);
    case At::end: return end;
    default: return 0;
    }
}

void align(DisplayObject& target, const DisplayObject& bounds, At x, At y, const DisplayObject* guide = nullptr) {
    const auto anchor = [&](const Rect& box) {
        return Point{coordinate(x, box.x, box.right()), coordinate(y, box.y, box.bottom())};
    };
    // With a guide, the guide's box is measured but the target is moved, for instance to centre an
    // object by one of its parts.
    const Rect moving = (guide ? *guide : target).getBounds(bounds);
    // Centring a box that spans 100 to 300 in bounds from 0 to 800 shifts it by 400 - 200 = 200.
    // The shift is in the coordinates of bounds, so the target's parent has to share their scale
    // and rotation.
    target.setPosition(target.position() + anchor(bounds.localBounds()) - anchor(moving));
}

At centred(bool wanted) {
    return wanted ? At::wholeMiddle : At::anywhere;
}

} // namespace

void to(std::optional<std::string_view> stageAlign, DisplayObject& target, const DisplayObject& bounds) {
    struct Code {
        std::string_view text;
        At x;
        At y;
    };
    using enum At;
    constexpr Code codes[] = {{"", middle, middle},    {"TL", start, start},    {"T", wholeMiddle, start},
                              {"TR", end, start},      {"R", end, wholeMiddle}, {"BR", end, end},
                              {"B", wholeMiddle, end}, {"BL", start, end},      {"L", start, wholeMiddle}};
    // Without a stageAlign, or with a text that is not in the table, nothing matches and the
    // target stays where it is. Case counts.
    for (const Code& code : codes)
        if (code.text == stageAlign)
            align(target, bounds, code.x, code.y);
}

void center(DisplayObject& target, const DisplayObject& bounds, const DisplayObject* guide) {
    align(target, bounds, At::middle, At::middle, guide);
}

void topLeft(DisplayObject& target, const DisplayObject& bounds, const DisplayObject* guide) {
    align(target, bounds, At::start, At::start, guide);
}

void topRight(DisplayObject& target, const DisplayObject& bounds) {
    align(target, bounds, At::end, At::start);
}

void bottomLeft(DisplayObject& target, const DisplayObject& bounds) {
    align(target, bounds, At::start, At::end);
}

void bottomRight(DisplayObject& target, const DisplayObject& bounds) {
    align(target, bounds, At::end, At::end);
}

void top(DisplayObject& target, const DisplayObject& bounds, bool centerX) {
    align(target, bounds, centred(centerX), At::start);
}

void bottom(DisplayObject& target, const DisplayObject& bounds, bool centerX) {
    align(target, bounds, centred(centerX), At::end);
}

void left(DisplayObject& target, const DisplayObject& bounds, bool centerY) {
    align(target, bounds, At::start, centred(centerY));
}

void right(DisplayObject& target, const DisplayObject& bounds, bool centerY) {
    align(target, bounds, At::end, centred(centerY));
}

// Gives the top left corner of each cell, column by column. The margins shift the whole grid and
// are not repeated between cells, and the position of rect is not used: a width of 300 in 3
// columns with marginX 10 gives 10, 110 and 210. No columns or no rows give an empty list.
std::vector<Point> getGridColsRows(const Rect& rect, int cols, int rows, double marginX, double marginY) {
    std::vector<Point> cells;
    for (int col = 0; col < cols; ++col)
        for (int row = 0; row < rows; ++row)
            cells.push_back({marginX + col * rect.width / cols, marginY + row * rect.height / rows});
    return cells;
}

std::vector<Point> getGridRowsCols(const Rect& rect, int rows, int cols, double marginX, double marginY) {
    std::vector<Point> cells = getGridColsRows(rect, cols, rows, marginX, marginY);
    // Cells of one row have the same y, and a stable sort keeps them in column order, so the
    // result runs row by row.
    std::ranges::stable_sort(cells, {}, &Point::y);
    return cells;
}

} // namespace kestrova::Align
