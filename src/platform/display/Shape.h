#pragma once

#include "platform/display/DisplayObject.h"

namespace kestrova {

/// A box that shows an artwork, or nothing when it only gives its parent bounds and a place to be touched.
class Shape : public DisplayObject {
public:
    explicit Shape(Rect box, Ref<const Artwork> art = nullptr) : _box(box), _art(std::move(art)) {}

    Rect localBounds() const override { return _box; }

protected:
    const Artwork* artwork() const override { return _art.get(); }

private:
    Rect _box;
    Ref<const Artwork> _art;
};

} // namespace kestrova
