#pragma once

#include "platform/display/Shape.h"

namespace kestrova {

/// A bitmap, one unit to a pixel, always drawn smoothly.
class Picture final : public Shape {
public:
    /// Pictures of the same pixels share them.
    explicit Picture(const Ref<const Artwork>& pixels);

    /// The pixels of a PNG, JPEG or GIF file; null when it is broken, of another kind or unreasonably large.
    static Ref<const Artwork> decode(std::string_view bytes);
};

} // namespace kestrova
