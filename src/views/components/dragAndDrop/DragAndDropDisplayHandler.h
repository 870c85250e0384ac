#pragma once

#include "views/components/dragAndDrop/DragAndDrop.h"

namespace kestrova {

/// Lifts the dragged views into the drag layer, eases them into their dragged look, and puts them back.
class DragAndDropDisplayHandler : public IDragAndDropHandler {
public:
    void dragStart(DragAndDrop& dnd) override;
    void dragCancel(DragAndDrop& /*dnd*/) override { revert(); }
    void dropRequest(DragAndDrop& dnd) override;
    void dropRejected(DragAndDrop& /*dnd*/) override { revertAnimated(); }

    virtual bool isValidDropZone(const DisplayObject& /*zone*/) const { return true; }
    /// Views that are on their way back arrive at once.
    void settle();

protected:
    /// How a view lies in its parent.
    struct Look {
        static Look of(const DisplayObject& view);
        void applyTo(DisplayObject& view) const;
        Look towards(const Look& end, double progress) const;

        Point position;
        double scaleX = 1;
        double scaleY = 1;
        double alpha = 1;
    };

    virtual DragAndDrop::Views getDraggedViews(const DragAndDrop& dnd) { return {dnd.currentTarget()}; }
    /// The look of the view at `index` of the selection, asked for when all have entered the drag layer.
    virtual Look getDraggedStateTransform(std::size_t index) const;
    /// The views are in their places again, on top of their siblings.
    virtual void onReverted() {}

    /// Puts the views back at once.
    void revert();

    DragAndDrop::Views selection;

private:
    struct ViewState {
        std::weak_ptr<Container> parent;
        Look look;
    };

    void saveState(const DisplayObject& view);
    void revertAnimated();
    void tween(std::vector<Look> ends, Callback onComplete = {});
    void stopTweens() { _animation.cancel(); }

    /// Where each view of the selection was lifted from.
    std::vector<ViewState> _states;
    bool _reverting = false;
    Handle _animation;
};

} // namespace kestrova
