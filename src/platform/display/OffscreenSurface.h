#pragma once

#include "platform/display/Effects.h"
#include "platform/display/Geometry.h"

#include <memory>
#include <string>

class QImage;

namespace kestrova {

class Renderer;
class Stage;

/// Shows a stage in memory, frame after frame, as a window of its size would.
class OffscreenSurface {
public:
    explicit OffscreenSurface(const Stage& stage);
    ~OffscreenSurface();

    /// Paints what has changed and returns the box around it. A `hurried` frame is one of a running animation.
    Rect paint(bool hurried = false);
    /// Paints every pixel, changed or not.
    void paintAll();

    Color pixel(int x, int y) const;
    /// Paints, then writes a PNG file.
    bool save(const std::string& path);
    const QImage& image() const { return *_image; }
    /// How many drawings, texts and groups were turned into pixels so far.
    std::size_t rasterCount() const;

private:
    const Stage& _stage;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<QImage> _image;
};

} // namespace kestrova
