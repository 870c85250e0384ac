#pragma once

#include "platform/display/Effects.h"
#include "platform/display/Geometry.h"

#include <cstdint>

class QPainter;

namespace kestrova {

/// A blurred copy of a shape beneath it. It does not count towards the bounds.
struct Shadow {
    Point offset;
    double blur = 0;
    double alpha = 0;
    double strength = 1;
    Color color = 0x000000;
};

/// Something that can be painted at any scale and never changes: a drawing, a picture or a laid-out text.
class Artwork {
public:
    virtual ~Artwork() = default;

    /// Paints within `extent`, in the units of the object that shows it.
    virtual void paint(QPainter& painter) const = 0;

    /// Equal for artworks that paint the same, which then share their pixels.
    std::uint64_t identity = 0;
    Rect extent;
    Shadow shadow;
    /// The strength of fine noise laid over it, from 0 to 1.
    double grain = 0;
    /// Vector art: slow to paint, and fit to be painted on any thread, whole or in parts.
    bool drawing = false;
};

} // namespace kestrova
