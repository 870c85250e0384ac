#pragma once

#include "platform/display/DisplayObject.h"

/// Moves a target to a corner, a side or the middle of `bounds`, which is normally its container. With a `guide`,
/// the target moves by what would align the guide.
namespace kestrova::Align {

/// "TL", "T", "TR", "R", "BR", "B", "BL", "L", or the empty text for the middle. Any other code does nothing.
void to(std::optional<std::string_view> stageAlign, DisplayObject& target, const DisplayObject& bounds);

void center(DisplayObject& target, const DisplayObject& bounds, const DisplayObject* guide = nullptr);
void topLeft(DisplayObject& target, const DisplayObject& bounds, const DisplayObject* guide = nullptr);
void topRight(DisplayObject& target, const DisplayObject& bounds);
void bottomLeft(DisplayObject& target, const DisplayObject& bounds);
void bottomRight(DisplayObject& target, const DisplayObject& bounds);
void top(DisplayObject& target, const DisplayObject& bounds, bool centerX = true);
void bottom(DisplayObject& target, const DisplayObject& bounds, bool centerX = true);
void left(DisplayObject& target, const DisplayObject& bounds, bool centerY = true);
void right(DisplayObject& target, const DisplayObject& bounds, bool centerY = true);

/// The corners of equal cells over the rectangle's size, column by column or row by row.
std::vector<Point> getGridColsRows(const Rect& rect, int cols, int rows, double marginX = 0, double marginY = 0);
std::vector<Point> getGridRowsCols(const Rect& rect, int rows, int cols, double marginX = 0, double marginY = 0);

} // namespace kestrova::Align
