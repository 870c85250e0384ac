#pragma once

#include "common/utils/Utils.h"

/// Arranging display objects.
namespace kestrova::Display {

/// A copy of the list of children, the bottom one first.
inline std::vector<Ref<DisplayObject>> children(const Container& parent) {
    return parent.children();
}

/// Puts the objects on top, in the order of the list.
template <class T>
void addChildren(Container& parent, const std::vector<Ref<T>>& children) {
    for (const Ref<T>& child : children)
        parent.addChild(child);
}

/// Moves `child` under another container, keeping its size on the screen and, if its origin is the top left corner
/// of its content, its place. It goes on top unless `index` names a place below the topmost child.
void swapParent(DisplayObject& child, Container& newParent, int index = -1);

/// Where `setUp` puts an object; a value of 0 is not applied.
struct Placement {
    Container* container = nullptr;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotation = 0;
};

void setUp(DisplayObject& object, const Placement& placement);

template <class T, class... Args>
std::vector<Ref<T>> create(std::size_t amount, const Placement& placement, const Args&... args) {
    std::vector<Ref<T>> made;
    while (made.size() < amount)
        setUp(*made.emplace_back(make<T>(args...)), placement);
    return made;
}

/// Runs `set` on the objects below `scope` that have a name, or a class.
template <class Set>
void setChildProperties(const Container& scope, std::string_view name, Set set, std::size_t limit = 1) {
    for (const Ref<DisplayObject>& object : Utils::filterDOC(scope, name, limit))
        set(*object);
}

template <class T, class Set>
void setChildProperties(const Container& scope, Set set, std::size_t limit = 1) {
    for (const Ref<T>& object : Utils::filterDOCType<T>(scope, limit))
        set(*object);
}

} // namespace kestrova::Display
