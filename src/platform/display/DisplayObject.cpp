/*
 * Gives each node of the display tree its place, tint, visibility, hit testing and event route. A
 * setter stores its value, and if the object is drawn the change climbs: each parent raises its
 * revision and passes the news on, until the root asks its stage for a paint or a hidden ancestor
 * ends the climb. Coordinates climb the same way through the chained matrices, while hit tests go
 * down through their inverses.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrova {
namespace {

/// A layout that divides by a size of 0 must not poison the painting.
double finite(double value) {
    return std::isfinite(value) ? value : 0;
}

} // namespace

// Whether the object is drawn is asked after the assignment. A hidden object changes without a
// paint, as setVisible asks for one when it appears.
template <class T>
void DisplayObject::change(T& field, const T& value) {
    if (field == value)
        return;
    field = value;
    if (drawn())
        invalidate();
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

void DisplayObject::setPosition(Point position) {
    change(_position, {finite(position.x), finite(position.y)});
}

void DisplayObject::setScaleX(double scale) {
    change(_scaleX, finite(scale));
}

void DisplayObject::setScaleY(double scale) {
    change(_scaleY, finite(scale));
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double degrees) {
    change(_rotation, finite(degrees));
}

void DisplayObject::setWidth(double width) {
    // The scale is found from the unscaled bounds, so a former scale does not matter: 50 units set
    // to 100 give 2. An object without width keeps its scale.
    if (const double natural = localBounds().width; natural > 0)
        setScaleX(width / natural);
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0)
        setScaleY(height / natural);
}

Rect DisplayObject::getBounds(const DisplayObject& space) const {
    // Goes up to the stage and down again into the other object's coordinates, so neither needs to
    // be an ancestor of the other.
    return stageMatrix().then(space.stageMatrix().inverted()).map(localBounds());
}

Matrix DisplayObject::matrix() const {
    if (_rotation == 0)
        return {_scaleX, 0, 0, _scaleY, _position.x, _position.y};
    const double radians = _rotation * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    // Scales first, then rotates. At 90 degrees the x axis (1, 0) turns to about (0, 1), which
    // points down the screen.
    return {_scaleX * cos, _scaleX * sin, -_scaleY * sin, _scaleY * cos, _position.x, _position.y};
}

Matrix DisplayObject::stageMatrix() const {
    return _parent ? matrix().then(_parent->stageMatrix()) : matrix();
}

void DisplayObject::setVisible(bool visible) {
    // Does not go through change, which would find the object already hidden and leave its old
    // picture on the screen.
    if (std::exchange(_visible, visible) != visible)
        invalidate();
}

void DisplayObject::setAlpha(double alpha) {
    change(_alpha, std::clamp(finite(alpha), 0.0, 1.0));
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    change(_colorTransform, transform);
}

void DisplayObject::setColorAdjustment(const ColorAdjustment& adjustment) {
    change(_colorAdjustment, adjustment);
}

void DisplayObject::setGlow(const Glow& glow) {
    change(_glow, glow);
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask) {
    // The former mask is released before the new one is marked, so setting the same mask again
    // leaves it marked.
    if (const Ref<DisplayObject> former = _mask.lock())
        former->_isMask = false;
    _mask = mask;
    if (mask)
        mask->_isMask = true;
    invalidate();
}

void DisplayObject::setCacheAsBitmap(bool cached) {
    change(_cacheAsBitmap, cached);
}

bool DisplayObject::shown() const {
    return _stage && drawn() && (!_parent || _parent->shown());
}

void DisplayObject::startDrag(std::optional<Rect> bounds) {
    if (_stage)
        _stage->pointer().startDrag(*this, bounds);
}

void DisplayObject::stopDrag() {
    if (_stage)
        _stage->pointer().stopDrag(*this);
}

void DisplayObject::dispatchEvent(const Event& event) {
    std::vector<Ref<DisplayObject>> ancestors;
    // The ancestors are collected before any listener runs, because a listener may move or remove
    // the object.
    for (DisplayObject* ancestor = _parent; event.bubbles && ancestor; ancestor = ancestor->_parent)
        ancestors.push_back(ancestor->ref());

    // Holds the object through its own listeners, which may drop the last other reference to it.
    const Ref<EventDispatcher> alive = weak_from_this().lock();
    EventDispatcher::dispatchEvent(event);
    for (const Ref<DisplayObject>& ancestor : ancestors)
        ancestor->notify(event);
}

DisplayObject::Hit DisplayObject::hitContent(Point local) {
    return {.art = mouseEnabled && localBounds().contains(local)};
}

DisplayObject::Hit DisplayObject::hitTest(Point inParent) {
    if (!drawn() || _isMask)
        return {};
    const Point local = matrix().inverted().map(inParent);
    // A mask limits touches by its bounding box, not by its shape. One that no longer exists
    // limits nothing.
    if (const Ref<DisplayObject> mask = _mask.lock(); mask && !mask->getBounds(*this).contains(local))
        return {};
    return hitContent(local);
}

void DisplayObject::invalidate() {
    if (_parent)
        _parent->invalidateContent();
    else if (_stage)
        _stage->requestPaint();
}

void DisplayObject::invalidateContent() {
    // Counts even while hidden, so pixels remembered under an older revision can be told from the
    // present content.
    ++_revision;
    if (drawn())
        invalidate();
}

void DisplayObject::followParent() {
    Stage* const stage = _parent ? _parent->_stage : nullptr;
    // The new stage is stored before anyone is told. An unchanged stage ends the walk here, so a
    // move within the stage raises no events.
    if (std::exchange(_stage, stage) == stage)
        return;
    stageChanged();
    dispatchEvent(Event{stage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE});
    // Walks a copy, since listeners may add or remove children meanwhile.
    if (const auto* container = dynamic_cast<Container*>(this))
        for (const Ref<DisplayObject>& child : std::vector{container->children()})
            child->followParent();
}

} // namespace kestrova
