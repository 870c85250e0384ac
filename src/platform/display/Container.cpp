/*
 * Keeps the tree of display objects: a container owns its children through `_children`, and they
 * point back with a plain `_parent`. `addChildAt` and `removeChild` change both sides, using
 * `detach` to take a child out, and call `followParent` last, when list and pointer agree again.
 * Path lookups, bounds and hit tests walk down the list, while `contains` walks up the parents.
 */
#include "platform/display/Container.h"

#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/events/EventLoop.h"

#include <algorithm>
#include <stdexcept>

namespace kestrova {

// Children held elsewhere outlive the container, so their plain pointers to it and to the stage
// are cleared.
Container::~Container() {
    for (const Ref<DisplayObject>& held : _children) {
        held->_parent = nullptr;
        leaveStageQuietly(*held);
    }
}

void Container::leaveStageQuietly(DisplayObject& object) {
    // An object without a stage ends the walk; its children are taken to have none either.
    if (!std::exchange(object._stage, nullptr))
        return;
    if (const auto* container = dynamic_cast<Container*>(&object))
        for (const Ref<DisplayObject>& held : container->_children)
            leaveStageQuietly(*held);
}

Ref<DisplayObject> Container::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? _children[static_cast<std::size_t>(index)] : nullptr;
}

int Container::getChildIndex(const DisplayObject& child) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& held) { return held.get() == &child; });
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool Container::contains(const DisplayObject& object) const {
    return &object == this || (object._parent && contains(*object._parent));
}

void Container::addChild(Ref<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

// By value: the caller's reference may be the entry of the list from which the child is taken.
void Container::addChildAt(Ref<DisplayObject> child, int index) { // NOLINT(performance-unnecessary-value-param)
    // A null child passes through the cast as null and is caught by the next test.
    const auto* container = dynamic_cast<Container*>(child.get());
    if (!child || (container && container->contains(*this)))
        throw std::invalid_argument(describe() + " cannot hold nothing, itself or an ancestor");
    // Taken out before the index is clamped: moving A to 2 in [A, B, C] first leaves [B, C] and
    // ends as [B, C, A].
    if (child->_parent)
        child->_parent->detach(*child);
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->_parent = this;
    invalidateContent();
    child->followParent();
}

void Container::removeChild(DisplayObject& child) {
    if (child._parent != this)
        return;
    // The list may hold the last other reference, so this one keeps `child` valid past `detach`.
    const Ref<DisplayObject> removed = child.ref();
    EventLoop::keepAlive(removed);
    detach(child);
    child.followParent();
}

void Container::removeChildAt(int index) {
    if (const Ref<DisplayObject> found = getChildAt(index))
        removeChild(*found);
}

void Container::swapChildrenAt(int first, int second) {
    if (!getChildAt(first) || !getChildAt(second))
        return;
    std::iter_swap(_children.begin() + first, _children.begin() + second);
    invalidateContent();
}

void Container::removeChildren() {
    // A copy, since `removeChild` shrinks the list during the walk. A child that has left
    // meanwhile is passed over there.
    const std::vector<Ref<DisplayObject>> held = _children;
    std::for_each(held.rbegin(), held.rend(), [this](const auto& removed) { removeChild(*removed); });
}

void Container::detach(DisplayObject& child) {
    child._parent = nullptr;
    std::erase_if(_children, [&](const auto& held) { return held.get() == &child; });
    invalidateContent();
}

Ref<Button> Container::button(std::string_view path) const {
    return child<Button>(path);
}

Ref<Clip> Container::clip(std::string_view path) const {
    return child<Clip>(path);
}

Ref<TextField> Container::label(std::string_view path) const {
    return child<TextField>(path);
}

Ref<DisplayObject> Container::findPath(std::string_view path) const {
    const std::size_t dot = path.find('.');
    // "a.b" finds the first child named "a" and goes on inside it with "b"; a later child of the
    // same name is not tried.
    const auto found = std::ranges::find_if(
        _children, [first = path.substr(0, dot)](const auto& held) { return held->name == first; });
    if (found == _children.end())
        return nullptr;
    if (dot == std::string_view::npos)
        return *found;
    const auto* inner = dynamic_cast<Container*>(found->get());
    return inner ? inner->findPath(path.substr(dot + 1)) : nullptr;
}

void Container::failMissing(std::string_view path) const {
    // A path that leads somewhere means that the kind was wrong, not the name.
    throw std::runtime_error(describe() + (findPath(path) ? " has the wrong kind of child \"" : " has no child \"") +
                             std::string{path} + '"');
}

std::string Container::describe() const {
    return name.empty() ? "a container" : '"' + name + '"';
}

Rect Container::localBounds() const {
    if (fixedBounds)
        return *fixedBounds;
    Rect bounds;
    // A child's box is mapped into this container's coordinates before it is joined in.
    for (const Ref<DisplayObject>& held : _children)
        bounds = bounds.united(held->matrix().map(held->localBounds()));
    return bounds;
}

DisplayObject::Hit Container::hitContent(Point local) {
    if (!mouseEnabled && !mouseChildren)
        return {};
    bool touched = false;
    // Later children are asked first, and the first one with a target ends the search if children
    // may be hit.
    for (auto held = _children.rbegin(); held != _children.rend(); ++held) {
        const Hit hit = (*held)->hitTest(local);
        if (hit.target && mouseChildren)
            return hit;
        touched = touched || hit.target || hit.art;
    }
    // With `mouseChildren` off, a touched child counts as a touch of the container itself; this is
    // how a button answers for its label.
    return {.target = touched && mouseEnabled ? this : nullptr};
}

} // namespace kestrova
