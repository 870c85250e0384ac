#pragma once

#include "platform/display/painting/RasterCache.h"

#include <QRegion>

namespace kestrova {

class Stage;

/// Paints a stage onto a surface that keeps its pixels between frames, and only where they change.
class Renderer {
public:
    /// Works out the next frame, with the stage fitted into `surface`, and returns what has to be painted for it.
    /// A `hurried` frame may stretch what is changing its scale, and is then `unsettled`.
    QRegion update(const Stage& stage, QSize surface, bool hurried);
    void paint(QImage& surface, const QRegion& region) const;

    bool unsettled() const { return _unsettled; }
    /// From the stage to the surface.
    const Matrix& view() const { return _view; }
    const RasterCache& cache() const { return _cache; }

private:
    void paintArea(QPainter& painter, const QRect& area) const;

    RasterCache _cache;
    DrawList _items;
    QSize _surface;
    QRect _stageRect;
    Matrix _view;
    bool _unsettled = false;
};

} // namespace kestrova
