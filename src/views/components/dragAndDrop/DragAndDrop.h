#pragma once

#include "common/utils/events/ListenerGroup.h"
#include "platform/display/Container.h"
#include "platform/input/LongPressGesture.h"
#include "views/components/dragAndDrop/IDragAndDropHandler.h"

namespace kestrova {

struct PointerEvent;

/// Drags registered targets after a long press and tests the finger against drop zones. Each step is raised as an
/// event and then handed to the target's handler, which decides what is lifted and what a drop does.
class DragAndDrop : public EventDispatcher {
public:
    static constexpr char DRAG_REQUEST[] = "dragRequest";
    static constexpr char DRAG_START[] = "dragStart";
    static constexpr char DRAG_STOP[] = "dragStop";
    static constexpr char DRAG_CANCEL[] = "dragCancel";
    static constexpr char DROP_RELEASE[] = "dropRelease";
    static constexpr char DROP_REQUEST[] = "dropRequest";
    static constexpr char DROP_ACCEPTED[] = "dropAccepted";
    static constexpr char DROP_REJECTED[] = "dropRejected";
    static constexpr char ENTER_ZONE[] = "enterZone";
    static constexpr char EXIT_ZONE[] = "exitZone";

    using Views = std::vector<Ref<DisplayObject>>;

    explicit DragAndDrop(Stage& stage, Views dropZones = {}, std::optional<Rect> limits = {});

    /// A target without a handler is dragged to no effect.
    void addTarget(const Ref<DisplayObject>& target, Ref<IDragAndDropHandler> handler = nullptr);
    /// A drag of the target ends as if the finger had lifted.
    void removeTarget(const Ref<DisplayObject>& target);
    /// Both give null for a target that is not registered.
    Ref<IDragAndDropHandler> getTargetHandler(const Ref<DisplayObject>& target) const;
    Ref<IDragAndDropHandler> setTargetHandler(const Ref<DisplayObject>& target,
                                              Ref<IDragAndDropHandler> handler = nullptr);
    Views targets() const;

    /// Of zones that overlap, the first takes the finger. A zone counts by its box, shown or not.
    const Views& dropZones() const { return _dropZones; }
    void setDropZones(Views zones);

    void stopDrag();
    void cancelDrag();
    void rejectDragRequest() { _currentTarget = nullptr; }
    void rejectDropRequest() { _hoverZone = nullptr; }
    /// Places a view at the finger.
    void drag(DisplayObject& view) const;

    const Ref<DisplayObject>& currentTarget() const { return _currentTarget; }
    const Ref<DisplayObject>& hoverZone() const { return _hoverZone; }
    /// The zone of the last accepted drop, until the next drag.
    const Ref<DisplayObject>& dropZone() const { return _dropZone; }
    /// The layer that follows the finger above everything else.
    Container& container() const { return *_container; }

    Point pointer() const { return _input; }
    double movementX() const { return _input.x - _prevInput.x; }
    double movementY() const { return _input.y - _prevInput.y; }
    Millis minPressDuration() const { return _gesture.minPressDuration; }
    void setMinPressDuration(Millis duration) { _gesture.minPressDuration = duration; }

    /// Where on the stage the dragged target is kept.
    std::optional<Rect> bounds;

private:
    struct Target {
        Ref<DisplayObject> view;
        Ref<IDragAndDropHandler> handler;
    };
    using Step = void (IDragAndDropHandler::*)(DragAndDrop&);

    void onPress(const PointerEvent& event);
    void onGesture();
    void startDrag();
    void updateDrag();
    void keepWithinBounds();
    void enterZone(Ref<DisplayObject> zone);
    void exitZone();
    void drop(const Ref<DisplayObject>& zone);
    void releaseDropZone();
    void endDrag();

    void report(std::string_view event, Step step);
    void callHandler(Step step);

    Stage& _stage;
    Ref<Container> _container = make<Container>();
    LongPressGesture _gesture;
    std::vector<Target> _targets;
    Views _dropZones;
    std::weak_ptr<DisplayObject> _possibleTarget;
    Ref<DisplayObject> _currentTarget;
    Ref<DisplayObject> _hoverZone;
    Ref<DisplayObject> _dropZone;
    bool _isSelected = false;
    Point _input;
    Point _prevInput;
    ListenerGroup _listeners;
};

} // namespace kestrova
