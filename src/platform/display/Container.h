#pragma once

#include "platform/display/DisplayObject.h"

namespace kestrova {

class Button;
class Clip;
class TextField;

/// A display object that holds others, in order from the bottom to the top.
class Container : public DisplayObject {
public:
    ~Container() override;

    /// Copy the list before a loop that adds or removes children.
    const std::vector<Ref<DisplayObject>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Null when there is no child at that index.
    Ref<DisplayObject> getChildAt(int index) const;
    /// -1 for an object that is no child.
    int getChildIndex(const DisplayObject& child) const;
    /// Whether `object` is this container or lies below it.
    bool contains(const DisplayObject& object) const;

    /// Takes `child` from wherever it is and puts it on top, or at `index` (held within the list).
    void addChild(Ref<DisplayObject> child);
    void addChildAt(Ref<DisplayObject> child, int index);
    /// Each does nothing when there is no such child.
    void removeChild(DisplayObject& child);
    void removeChildAt(int index);
    void swapChildrenAt(int first, int second);
    void removeChildren();

    /// Makes a `T` and puts it on top.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        Ref<T> made = make<T>(std::forward<Args>(args)...);
        addChild(made);
        return made;
    }

    /// The `T` at a path of names such as "btn_mc.btn_lbl", or null.
    template <class T = DisplayObject>
    Ref<T> find(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(findPath(path));
    }

    /// As `find`, for a child that must be there: throws an error that names it.
    template <class T = DisplayObject>
    Ref<T> child(std::string_view path) const {
        if (Ref<T> found = find<T>(path))
            return found;
        failMissing(path);
    }
    Ref<Button> button(std::string_view path) const;
    Ref<Clip> clip(std::string_view path) const;
    Ref<TextField> label(std::string_view path) const;

    Rect localBounds() const override;

    /// When false, the container itself takes the touches on its children.
    bool mouseChildren = true;
    /// Bounds that hold whatever the children are.
    std::optional<Rect> fixedBounds;

protected:
    Hit hitContent(Point local) override;
    /// How errors name this container.
    virtual std::string describe() const;

private:
    Ref<DisplayObject> findPath(std::string_view path) const;
    [[noreturn]] void failMissing(std::string_view path) const;
    void detach(DisplayObject& child);
    static void leaveStageQuietly(DisplayObject& object);

    std::vector<Ref<DisplayObject>> _children;
};

} // namespace kestrova
