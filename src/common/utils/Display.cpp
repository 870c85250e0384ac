/*
 * Moves display objects between containers and applies initial placements to them.
 */
#include "common/utils/Display.h"

namespace kestrova::Display {

void swapParent(DisplayObject& child, Container& newParent, int index) {
    // Measured in the new parent's coordinates while the child still hangs under its old one, as
    // the move changes what its own position and size refer to.
    const Rect bounds = child.getBounds(newParent);
    child.setPosition(bounds.topLeft());
    child.setWidth(bounds.width);
    child.setHeight(bounds.height);
    // With three children, index 1 is kept, while 2 and -1 both become 3, the top.
    const bool belowTop = index >= 0 && index < newParent.numChildren() - 1;
    newParent.addChildAt(child.ref(), belowTop ? index : newParent.numChildren());
}

void setUp(DisplayObject& object, const Placement& placement) {
    const auto apply = [&object](double value, void (DisplayObject::*set)(double)) {
        if (value != 0)
            (object.*set)(value);
    };
    apply(placement.x, &DisplayObject::setX);
    apply(placement.y, &DisplayObject::setY);
    apply(placement.width, &DisplayObject::setWidth);
    apply(placement.height, &DisplayObject::setHeight);
    apply(placement.rotation, &DisplayObject::setRotation);
    if (placement.container)
        placement.container->addChild(object.ref());
}

} // namespace kestrova::Display
