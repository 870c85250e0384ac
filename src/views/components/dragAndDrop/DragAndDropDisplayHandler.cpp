/*
 * Lifts the dragged views into the drag container with a tween to a raised look, and brings them
 * back either at once or with a second tween. `selection` and `_states` run in parallel:
 * dragStart() fills both in the same order, and later steps pair a view with its saved parent and
 * look by index. The animated way back ends by calling revert(), so both ways finish in the same
 * clean-up and the same onReverted() call.
 */
#include "views/components/dragAndDrop/DragAndDropDisplayHandler.h"

#include "common/utils/Display.h"
#include "platform/time/Animation.h"

#include <cmath>

namespace kestrova {
namespace {

constexpr Timing LIFT_AND_RETURN{.duration = 250ms, .ease = Ease::quadOut};
constexpr double DRAGGED_ALPHA = 0.85;
constexpr double DRAGGED_SCALE = 1.1;
/// The share of a dragged view that shows above the finger.
constexpr double ABOVE_FINGER = 0.8;

} // namespace

auto DragAndDropDisplayHandler::Look::of(const DisplayObject& view) -> Look {
    return {view.position(), view.scaleX(), view.scaleY(), view.alpha()};
}

void DragAndDropDisplayHandler::Look::applyTo(DisplayObject& view) const {
    view.setPosition(position);
    view.setScaleX(scaleX);
    view.setScaleY(scaleY);
    view.setAlpha(alpha);
}

auto DragAndDropDisplayHandler::Look::towards(const Look& end, double progress) const -> Look {
    const auto between = [progress](double from, double to) { return std::lerp(from, to, progress); };
    return {{between(position.x, end.position.x), between(position.y, end.position.y)},
            between(scaleX, end.scaleX),
            between(scaleY, end.scaleY),
            between(alpha, end.alpha)};
}

void DragAndDropDisplayHandler::dragStart(DragAndDrop& dnd) {
    // Or a view caught on its way back would take that spot for its place.
    settle();
    selection = getDraggedViews(dnd);
    _states.clear();
    for (const auto& view : selection) {
        // The state must be saved before the view changes parent, since both the parent and the
        // look within it are what revert() restores.
        saveState(*view);
        Display::swapParent(*view, dnd.container());
    }

    std::vector<Look> lifted;
    for (std::size_t index = 0; index < selection.size(); ++index)
        lifted.push_back(getDraggedStateTransform(index));
    tween(std::move(lifted));
}

void DragAndDropDisplayHandler::saveState(const DisplayObject& view) {
    _states.push_back({view.parent() ? view.parent()->ref<Container>() : nullptr, Look::of(view)});
}

auto DragAndDropDisplayHandler::getDraggedStateTransform(std::size_t index) const -> Look {
    const DisplayObject& view = *selection[index];
    // The horizontal scale sets both axes, so a view at 0.5 is dragged at 0.55 by 0.55.
    const double scale = DRAGGED_SCALE * view.scaleX();
    return {{-view.width() / 2, -ABOVE_FINGER * view.height()}, scale, scale, DRAGGED_ALPHA * view.alpha()};
}

void DragAndDropDisplayHandler::dropRequest(DragAndDrop& dnd) {
    // Only an existing hover zone is judged; without one the request passes unchanged.
    if (dnd.hoverZone() && !isValidDropZone(*dnd.hoverZone()))
        dnd.rejectDropRequest();
}

void DragAndDropDisplayHandler::revert() {
    // A lift still under way would otherwise go on writing its own look over the restored one.
    stopTweens();
    for (std::size_t index = 0; index < selection.size(); ++index) {
        const auto parent = _states[index].parent.lock();
        // A view that was on its way back has its parent again, or has been taken from it since.
        if (parent && !_reverting)
            parent->addChild(selection[index]);
        _states[index].look.applyTo(*selection[index]);
    }
    _reverting = false;
    // Cleared before onReverted(), so an override of that finds the selection empty.
    selection.clear();
    onReverted();
}

void DragAndDropDisplayHandler::revertAnimated() {
    std::vector<Look> places;
    for (std::size_t index = 0; index < selection.size(); ++index) {
        // The saved looks are in the coordinates of the old parents, so the views go back there
        // before the tween towards those looks begins.
        if (const auto parent = _states[index].parent.lock())
            Display::swapParent(*selection[index], *parent);
        places.push_back(_states[index].look);
    }
    // Tells revert() not to add the views to their parents again, and settle() that there is a
    // return to cut short.
    _reverting = true;
    tween(std::move(places), [this] { revert(); });
}

void DragAndDropDisplayHandler::settle() {
    if (_reverting)
        revert();
}

void DragAndDropDisplayHandler::tween(std::vector<Look> ends, Callback onComplete) {
    std::vector<Look> starts;
    for (const auto& view : selection)
        starts.push_back(Look::of(*view));
    auto updateTweens = [this, from = std::move(starts), to = std::move(ends)](double progress) {
        // The looks are captured but the views are read from `selection` at each step, so its
        // order must not change while the tween runs.
        for (std::size_t index = 0; index < selection.size(); ++index)
            from[index].towards(to[index], progress).applyTo(*selection[index]);
    };
    _animation = animate(LIFT_AND_RETURN, std::move(updateTweens), std::move(onComplete));
}

} // namespace kestrova
