#pragma once

namespace kestrova {

class DragAndDrop;

/// Gives the steps of a drag their meaning for one kind of target. A step that is not overridden does nothing.
class IDragAndDropHandler {
public:
    virtual ~IDragAndDropHandler() = default;

    /// A long press has begun on the target; `rejectDragRequest` refuses the drag.
    virtual void dragRequest(DragAndDrop& /*dnd*/) {}
    virtual void dragStart(DragAndDrop& /*dnd*/) {}
    /// The finger has lifted; the drop is accepted or rejected next.
    virtual void dragStop(DragAndDrop& /*dnd*/) {}
    virtual void dragCancel(DragAndDrop& /*dnd*/) {}
    virtual void dragMove(DragAndDrop& /*dnd*/) {}
    virtual void enterZone(DragAndDrop& /*dnd*/) {}
    virtual void exitZone(DragAndDrop& /*dnd*/) {}
    /// The finger has lifted in the hover zone; `rejectDropRequest` refuses the drop.
    virtual void dropRequest(DragAndDrop& /*dnd*/) {}
    virtual void dropAccepted(DragAndDrop& /*dnd*/) {}
    virtual void dropRejected(DragAndDrop& /*dnd*/) {}
    /// The zone of the last accepted drop is given up.
    virtual void dropRelease(DragAndDrop& /*dnd*/) {}
};

} // namespace kestrova
