#pragma once

#include "platform/Ref.h"

namespace kestrova {

class Button;
class DisplayObject;

/// Fitting the 2048 × 1536 design to the stage.
namespace Screen {

/// The scale at which the whole design is on the screen, and the one at which it leaves no gap.
double fitScale();
double coverScale();

/// The screen's size in design units.
double width();
double height();

/// Scales an object whose origin is the design's top centre, and centres it.
void place(DisplayObject& object, double scale = fitScale());
/// Stretches a part of such an object, whose own origin is its left end, from one edge of the screen to the other.
void span(DisplayObject& part);

/// A shade that covers the screen from the design's top centre and takes every touch.
Ref<Button> makeBlocker();
/// Sizes such a shade to the screen again.
void sizeBlocker(DisplayObject& blocker);

} // namespace Screen
} // namespace kestrova
