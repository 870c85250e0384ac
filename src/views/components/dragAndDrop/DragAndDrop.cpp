/*
 * Turns a press and a long-press gesture into a drag: request, start, moves in and out of zones,
 * then a stop with an accepted or rejected drop, or a cancel. The press only remembers what was
 * touched, and the gesture makes it the current target if it is registered. Handlers refuse a
 * request by emptying the current target or the hover zone, which is tested right after the
 * request. `_isSelected` marks a running drag and falls before the closing reports, so a nested
 * stopDrag() or cancelDrag() does nothing.
 */
#include "views/components/dragAndDrop/DragAndDrop.h"

#include "platform/display/Stage.h"
#include "platform/input/PointerEvent.h"

#include <algorithm>

namespace kestrova {
namespace {

constexpr Millis PRESS_DURATION = 150ms;

/// The handler of a target that was given none.
class DragAndDropNoneHandler final : public IDragAndDropHandler {};

} // namespace

DragAndDrop::DragAndDrop(Stage& stage, Views dropZones, std::optional<Rect> limits)
    : bounds(limits), _stage(stage), _gesture(stage), _dropZones(std::move(dropZones)) {
    // The layer moves with the finger and would otherwise catch the pointer events meant for what
    // lies below.
    _container->mouseEnabled = _container->mouseChildren = false;
    setMinPressDuration(PRESS_DURATION);
    _listeners.add({this, &DragAndDrop::onPress}, stage, PointerEvent::TOUCH_BEGIN);
    _listeners.add({this, &DragAndDrop::onGesture}, _gesture, LongPressGesture::STATE_CHANGE);
}

void DragAndDrop::addTarget(const Ref<DisplayObject>& target, Ref<IDragAndDropHandler> handler) {
    // Adding a target again only replaces its handler, so each view has one entry.
    if (!getTargetHandler(target))
        _targets.push_back({.view = target});
    setTargetHandler(target, std::move(handler));
}

void DragAndDrop::removeTarget(const Ref<DisplayObject>& target) {
    // The argument may be the reference that currentTarget() returns, which stopDrag() sets to
    // null. The copy still names the view to erase.
    const Ref<DisplayObject> removed = target;
    if (removed == _currentTarget)
        stopDrag();
    // Erased only after the drag has stopped, because the closing reports look the handler up in
    // this list.
    std::erase_if(_targets, [&](const Target& entry) { return entry.view == removed; });
}

Ref<IDragAndDropHandler> DragAndDrop::getTargetHandler(const Ref<DisplayObject>& target) const {
    const auto entry = std::ranges::find(_targets, target, &Target::view);
    return entry == _targets.end() ? nullptr : entry->handler;
}

Ref<IDragAndDropHandler> DragAndDrop::setTargetHandler(const Ref<DisplayObject>& target,
                                                       Ref<IDragAndDropHandler> handler) {
    const auto entry = std::ranges::find(_targets, target, &Target::view);
    if (entry == _targets.end())
        return nullptr;
    // A stored handler is never null, so null from getTargetHandler() means that the target is not
    // registered; addTarget() and startDrag() rely on that.
    return entry->handler = handler ? std::move(handler) : make<DragAndDropNoneHandler>();
}

DragAndDrop::Views DragAndDrop::targets() const {
    Views views;
    for (const Target& target : _targets)
        views.push_back(target.view);
    return views;
}

void DragAndDrop::setDropZones(Views zones) {
    _dropZones = std::move(zones);
    // A null zone counts as gone too, but the calls below report nothing for it.
    const auto gone = [this](const Ref<DisplayObject>& zone) { return std::ranges::count(_dropZones, zone) == 0; };
    if (gone(_dropZone))
        releaseDropZone();
    if (gone(_hoverZone))
        exitZone();
}

void DragAndDrop::onPress(const PointerEvent& event) {
    _possibleTarget = event.targetAs();
}

void DragAndDrop::onGesture() {
    switch (_gesture.state()) {
    case LongPressGesture::State::began: return startDrag();
    case LongPressGesture::State::changed: return updateDrag();
    case LongPressGesture::State::ended: return stopDrag();
    case LongPressGesture::State::possible: return;
    }
}

void DragAndDrop::startDrag() {
    const Ref<DisplayObject> pressed = _possibleTarget.lock();
    // A press on nothing, on a view destroyed since, or on an unregistered one ends here.
    if (!getTargetHandler(pressed))
        return;
    _currentTarget = pressed;
    report(DRAG_REQUEST, &IDragAndDropHandler::dragRequest);
    // The handler may have called rejectDragRequest().
    if (!_currentTarget)
        return;

    _isSelected = true;
    // Both points start out equal, so the movement is zero until the first update.
    _input = _prevInput = _gesture.location();
    _stage.addChild(_container);
    _container->setPosition(_input);
    report(DRAG_START, &IDragAndDropHandler::dragStart);
    // DROP_RELEASE is reported only while `_isSelected` is set, so this has to follow the start.
    // Handlers can still read the old zone from dropZone() during the report.
    releaseDropZone();
}

void DragAndDrop::updateDrag() {
    if (!_isSelected)
        return;
    // The old point is kept for movementX() and movementY(): from x 100 to 108 the movement is 8.
    _prevInput = std::exchange(_input, _gesture.location());
    _container->setPosition(_input);
    keepWithinBounds();
    callHandler(&IDragAndDropHandler::dragMove);

    const auto holdsFinger = [this](const Ref<DisplayObject>& zone) { return zone->stageBounds().contains(_input); };
    const auto found = std::ranges::find_if(_dropZones, holdsFinger);
    const Ref<DisplayObject> zone = found == _dropZones.end() ? nullptr : *found;
    if (zone == _hoverZone)
        return;
    exitZone();
    // The exit report may have ended the drag, so the flag is tested again.
    if (zone && _isSelected)
        enterZone(zone);
}

void DragAndDrop::keepWithinBounds() {
    DisplayObject& target = *_currentTarget;
    if (!bounds || !target.parent())
        return;
    // The bounds are in stage coordinates, the position in the parent's. In a parent scaled by 2
    // at the stage's origin, bounds from x 100 to 300 become 50 to 150, and a target 20 wide is
    // held between 50 and 130.
    const Rect area = target.parent()->stageMatrix().inverted().map(*bounds);
    // std::clamp would be undefined for a target larger than the area, where `high` falls below
    // `low`.
    const auto hold = [](double value, double low, double high) { return value < low ? low : std::min(value, high); };
    target.setPosition({hold(target.x(), area.x, area.right() - target.width()),
                        hold(target.y(), area.y, area.bottom() - target.height())});
}

void DragAndDrop::drag(DisplayObject& view) const {
    if (view.parent())
        view.setPosition(view.parent()->globalToLocal(_input));
}

void DragAndDrop::enterZone(Ref<DisplayObject> zone) {
    _hoverZone = std::move(zone);
    report(ENTER_ZONE, &IDragAndDropHandler::enterZone);
}

void DragAndDrop::exitZone() {
    // The zone is emptied after the report, so that a handler can still ask which one is being
    // left.
    if (_hoverZone && _isSelected)
        report(EXIT_ZONE, &IDragAndDropHandler::exitZone);
    _hoverZone = nullptr;
}

void DragAndDrop::stopDrag() {
    if (!std::exchange(_isSelected, false))
        return;
    report(DRAG_STOP, &IDragAndDropHandler::dragStop);
    // Tested again because the zone may have moved since the last update. The local reference
    // keeps it alive whatever the handlers do to `_hoverZone`.
    if (const Ref<DisplayObject> zone = _hoverZone; zone && zone->stageBounds().contains(_input))
        drop(zone);
    else
        report(DROP_REJECTED, &IDragAndDropHandler::dropRejected);
    endDrag();
}

void DragAndDrop::drop(const Ref<DisplayObject>& zone) {
    enterZone(zone);
    report(DROP_REQUEST, &IDragAndDropHandler::dropRequest);
    // An empty hover zone here means that the handler called rejectDropRequest().
    if (!_hoverZone)
        return report(DROP_REJECTED, &IDragAndDropHandler::dropRejected);
    // Set before the report, so that dropZone() already names the zone when the handler runs.
    _dropZone = zone;
    report(DROP_ACCEPTED, &IDragAndDropHandler::dropAccepted);
}

void DragAndDrop::releaseDropZone() {
    if (_dropZone && _isSelected)
        report(DROP_RELEASE, &IDragAndDropHandler::dropRelease);
    _dropZone = nullptr;
}

void DragAndDrop::cancelDrag() {
    if (!std::exchange(_isSelected, false))
        return;
    // The flag is already down, so a state change during the reset cannot lead to a drop.
    _gesture.reset();
    report(DRAG_CANCEL, &IDragAndDropHandler::dragCancel);
    endDrag();
}

void DragAndDrop::endDrag() {
    // Whatever a handler lifted into the layer must be moved elsewhere during the closing reports,
    // or it leaves the stage here.
    _container->removeChildren();
    // Emptied last, since callHandler() finds the handler through the current target.
    _currentTarget = nullptr;
}

void DragAndDrop::report(std::string_view event, Step step) {
    dispatchEvent(Event{event});
    callHandler(step);
}

void DragAndDrop::callHandler(Step step) {
    // Looked up only now: a listener may have chosen another handler.
    if (const Ref<IDragAndDropHandler> handler = getTargetHandler(_currentTarget))
        (*handler.*step)(*this);
}

} // namespace kestrova
