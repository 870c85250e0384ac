/*
 * Keeps one image and one renderer for a stage, and brings the image up to date by painting only
 * the region that the renderer reports as changed.
 */
#include "platform/display/OffscreenSurface.h"

#include "platform/display/Stage.h"
#include "platform/display/painting/Renderer.h"

namespace kestrova {

OffscreenSurface::OffscreenSurface(const Stage& stage)
    : _stage(stage), _renderer(std::make_unique<Renderer>()), _image(std::make_unique<QImage>()) {}

OffscreenSurface::~OffscreenSurface() = default;

Rect OffscreenSurface::paint(bool hurried) {
    const QSize size{_stage.stageWidth(), _stage.stageHeight()};
    // A new QImage holds undefined pixels until they are painted.
    if (_image->size() != size)
        *_image = QImage{size, QImage::Format_RGB32};
    const QRegion changed = _renderer->update(_stage, size, hurried);
    _renderer->paint(*_image, changed);
    const QRectF box = changed.boundingRect();
    return {box.x(), box.y(), box.width(), box.height()};
}

void OffscreenSurface::paintAll() {
    // This first pass fits the image to the stage and updates the renderer, which the full repaint
    // relies on.
    paint();
    _renderer->paint(*_image, _image->rect());
}

Color OffscreenSurface::pixel(int x, int y) const {
    return _image->pixel(x, y) & RGB_MASK;
}

bool OffscreenSurface::save(const std::string& path) {
    constexpr int lightCompression = 80;
    paint();
    // For PNG, Qt takes a higher quality as less compression.
    return _image->save(QString::fromStdString(path), "PNG", lightCompression);
}

std::size_t OffscreenSurface::rasterCount() const {
    return _renderer->cache().madeCount();
}

} // namespace kestrova
