#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/painting/ColorMatrix.h"
#include "platform/display/painting/RasterCache.h"

#include <map>

namespace kestrova {

/// Turns a display tree into the rasters that show it, bottom to top.
class DrawListBuilder {
public:
    /// With `hurried`, an object whose scale is changing is stretched from its last raster until it comes to rest.
    DrawListBuilder(RasterCache& cache, const QRect& surface, bool hurried)
        : _cache(cache), _surface(surface), _hurried(hurried) {}

    DrawList build(const DisplayObject& root, const Matrix& view);
    /// Whether something was stretched, so that another frame should follow.
    bool unsettled() const { return _unsettled; }

private:
    /// What an object inherits from its ancestors.
    struct Context {
        Matrix matrix;
        double alpha = 1;
        ColorMatrix colors;
    };

    /// A drawing that has no pixels yet at the scale at which it is needed.
    struct Order {
        const Artwork* artwork = nullptr;
        Point scale;
    };
    using Orders = std::map<std::uint64_t, Order>;

    void fulfil(const Orders& orders);
    /// Whether this pass lacks a drawing, so that its list will be thrown away.
    bool incomplete() const { return _orders && !_orders->empty(); }
    /// A builder for a part of this pass.
    DrawListBuilder nested(const QRect& surface) const;

    static Context within(const DisplayObject& object, const Context& outer);
    void add(const DisplayObject& object, const Context& outer);
    void addContent(const DisplayObject& object, const Context& context);
    void addChildren(const DisplayObject& object, const Context& context);
    /// False when the object is too large to be one picture.
    bool addAsPicture(const DisplayObject& object, const Context& context);
    void addPlaced(const Ref<const Raster>& raster, const Matrix& matrix, double alpha);
    Ref<const Raster> remembered(const DisplayObject& object, const Context& context, Point scale);
    Ref<const Raster> renderArtwork(const Artwork& artwork, Point scale);
    Ref<const Raster> renderChildren(const DisplayObject& object, Point scale);
    Ref<const Raster> recolored(const Ref<const Raster>& raster, const ColorMatrix& colors);
    void applyMask(std::size_t first, const DisplayObject& object, const DisplayObject& mask, const Matrix& matrix);
    void addGlow(std::size_t first, const Glow& glow, const Matrix& matrix);
    bool offSurface(const Rect& bounds) const;

    RasterCache& _cache;
    QRect _surface;
    bool _hurried;
    bool _unsettled = false;
    DrawList _items;
    /// Set during a first pass, which notes missing drawings instead of making them one by one.
    Orders* _orders = nullptr;
};

} // namespace kestrova
