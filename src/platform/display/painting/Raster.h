#pragma once

#include "platform/Ref.h"
#include "platform/display/Artwork.h"

#include <QImage>
#include <QTransform>

#include <span>
#include <vector>

namespace kestrova {

/// Finished pixels, shared by everything that looks the same.
struct Raster {
    QImage image;
    /// Where the image's corner lies from the origin of what it shows, in pixels.
    QPoint origin;
    std::uint64_t key = 0;
    /// The last frame that showed it.
    mutable std::uint64_t lastUsed = 0;
    /// A part of the image through which nothing shows.
    QRect solid;
    /// How far from the origin its farthest pixel lies; a wheel that turns stays within this.
    double radius = 0;
};

/// One raster at its place in a frame.
struct DrawItem {
    /// `toSurface` maps the pixels of the raster, counted from its origin.
    DrawItem(Ref<const Raster> pixels, const Matrix& toSurface, double opacity);

    void paint(QPainter& painter, QPoint shift = {}) const;
    void paintPart(QPainter& painter, const QRect& part) const;
    /// A part of the surface where it hides whatever lies beneath it.
    QRect solid() const { return aligned && alpha == 1 ? raster->solid.translated(rect.topLeft()) : QRect{}; }
    /// Equal for items that paint the same, measured from `corner`.
    std::uint64_t key(QPoint corner = {}) const;

    Ref<const Raster> raster;
    Matrix matrix;
    double alpha;
    /// Whether it is copied pixel for pixel, neither scaled nor turned.
    bool aligned;
    QRect rect;
};

using DrawList = std::vector<DrawItem>;

/// The ways of making pixels.
namespace Rasterizer {

/// The longest side and the most pixels that a raster may have.
constexpr double MAX_SIDE = 8192;
constexpr double MAX_PIXELS = 16e6;

/// The room that an artwork takes, with its shadow.
Rect reach(const Artwork& artwork);
/// Whether the artwork is so large at that scale that `render` shares it out between the cores.
bool isLarge(const Artwork& artwork, Point scale);
Raster render(const Artwork& artwork, Point scale);
/// Fills in `solid` and `radius`.
void measure(Raster& raster);
QRect boundsOf(std::span<const DrawItem> items);
/// The items within `area`, painted into one image.
QImage flatten(std::span<const DrawItem> items, const QRect& area);
/// The shape of `image`, blurred over `radius` pixels and painted in one colour. It has the same size.
QImage halo(const QImage& image, double radius, Color color, double strength);

} // namespace Rasterizer
} // namespace kestrova
