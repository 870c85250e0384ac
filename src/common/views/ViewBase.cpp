/*
 * Gives views their input switching, their one-time set-up and a delayed notice of leaving the
 * stage. stageChanged leads to onAdded or onRemoved, and setInput works on the list that buttons
 * supplies.
 */
#include "common/views/ViewBase.h"

#include "common/utils/Utils.h"
#include "platform/display/Shape.h"
#include "platform/time/Clock.h"

namespace kestrova {
namespace {

constexpr ColorTransform DARKENED{0.6, 0.6, 0.6};

/// The objects below `view` that were there at the first call and still exist.
template <class T>
std::vector<Ref<T>> remembered(std::optional<std::vector<std::weak_ptr<T>>>& memory, const Container& view) {
    // Weak pointers let the remembered list outlast its objects without keeping them alive; those
    // that are gone are skipped below.
    if (!memory) {
        const std::vector<Ref<T>> found = Utils::filterDOCType<T>(view, Utils::ALL);
        memory.emplace(found.begin(), found.end());
    }
    std::vector<Ref<T>> alive;
    for (const std::weak_ptr<T>& entry : *memory)
        if (Ref<T> object = entry.lock())
            alive.push_back(std::move(object));
    return alive;
}

} // namespace

void ViewBase::enable() {
    setInput(true);
    setColorTransform({});
}

void ViewBase::disable(bool darken) {
    setInput(false);
    if (darken)
        setColorTransform(DARKENED);
}

std::vector<Ref<DisplayObject>> ViewBase::buttons() {
    std::vector<Ref<DisplayObject>> objects = remembered(_buttons, *this);
    // Shapes are left out here, so setInput does not touch their mouseEnabled.
    std::erase_if(objects, [](const auto& object) { return dynamic_cast<Shape*>(object.get()) != nullptr; });
    return objects;
}

std::vector<Ref<ViewBase>> ViewBase::childViews() {
    return remembered(_childViews, *this);
}

void ViewBase::onAdded() {
    // An override of initComponents has to call the base, which sets _initiated; otherwise the
    // set-up would run again on each return to the stage.
    if (!_initiated)
        initComponents();
}

void ViewBase::onRemoved() {
    _frameEnd = everyFrame([this] {
        // Cancelling in the first run makes the per-frame callback a one-off.
        _frameEnd.cancel();
        dispatchEvent(Event{OFF_STAGE});
    });
}

void ViewBase::stageChanged() {
    stage() ? onAdded() : onRemoved();
}

void ViewBase::setInput(bool on) {
    for (const Ref<DisplayObject>& object : buttons())
        object->mouseEnabled = on;
    _disabled = !on;
}

} // namespace kestrova
