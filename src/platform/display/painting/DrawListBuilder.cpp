/*
 * Walks a display tree and yields the rasters, each with a matrix and an alpha, that paint it from
 * back to front. build may walk twice: the first walk notes which drawings lack pixels, fulfil
 * renders those together, and the second walk finds them in the cache. On the way down, within
 * folds matrix, alpha and colours into a Context. Artwork and cached containers become single
 * pictures through addAsPicture, and masks and glows then rework the items that their object has
 * just appended. Pixels are shared through the RasterCache, under keys made of what shapes them.
 */
#include "platform/display/painting/DrawListBuilder.h"

#include "platform/display/Container.h"
#include "platform/display/painting/Hash.h"
#include "platform/display/painting/inParallel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

/// Rounded, so that equal objects reached through different arithmetic share their pixels.
Point scaleOf(const Matrix& matrix) {
    // Steps of 1/131072. An unscaled object turned by 30 degrees may come out as 0.99999999, which
    // is rounded to 1 and so leads to the same cache key.
    constexpr double steps = 1 << 17;
    const auto length = [](double x, double y) { return std::round(std::sqrt(x * x + y * y) * steps) / steps; };
    return {length(matrix.a, matrix.b), length(matrix.c, matrix.d)};
}

/// The factor, at most 1, that brings a picture of this size within the limits of a raster.
double fitting(double width, double height) {
    using namespace Rasterizer;
    // The square root is there because the factor applies to both sides: four times MAX_PIXELS
    // gives 1/2.
    return std::min({1.0, MAX_SIDE / width, MAX_SIDE / height, std::sqrt(MAX_PIXELS / (width * height))});
}

/// The transform without its move, if it only turns by right angles or mirrors, to within the rounding of a scale.
std::optional<QTransform> rightAngleOf(const Matrix& matrix) {
    constexpr double tolerance = 2e-4;
    std::array entries{matrix.a, matrix.b, matrix.c, matrix.d};
    double total = 0;
    for (double& entry : entries) {
        // Adding 0.0 turns -0.0 into 0.0. The entries are hashed by their bits later, and those
        // differ between the two.
        const double whole = std::round(entry) + 0.0;
        // Written as a negation so that NaN is turned down as well.
        if (!(std::abs(entry - whole) < tolerance))
            return std::nullopt;
        entry = whole;
        total += std::abs(whole);
    }
    const QTransform turn{entries[0], entries[1], entries[2], entries[3], 0, 0};
    // A quarter turn {0, 1, -1, 0} has the total 2 and the determinant 1. Both tests are needed:
    // {1, 0, 1, 0} also totals 2 but flattens everything, and {1, 1, 0, 1} has the determinant 1
    // but shears.
    return total == 2 && std::abs(turn.determinant()) == 1 ? std::optional{turn} : std::nullopt;
}

Matrix at(QPoint corner, double scale = 1) {
    return {scale, 0, 0, scale, static_cast<double>(corner.x()), static_cast<double>(corner.y())};
}

// Positions count from the corner of the area, so a group that moves together with its area by
// whole pixels can be found again.
std::uint64_t keyOf(std::span<const DrawItem> items, const QRect& area) {
    Hash hash;
    for (const DrawItem& item : items)
        hash.add(item.key(area.topLeft()));
    return Hash::of(hash.value, area.width(), area.height());
}

} // namespace

DrawList DrawListBuilder::build(const DisplayObject& root, const Matrix& view) {
    Orders orders;
    _orders = &orders;
    add(root, {.matrix = view});
    _orders = nullptr;
    // With no orders the first list is complete. Otherwise it has gaps and is replaced; _orders is
    // null by now, so the second walk renders on the spot what the cache still lacks.
    if (!orders.empty()) {
        fulfil(orders);
        _items.clear();
        add(root, {.matrix = view});
    }
    return std::exchange(_items, {});
}

void DrawListBuilder::fulfil(const Orders& orders) {
    std::vector<std::pair<std::uint64_t, Order>> small;
    for (const auto& [key, order] : orders) {
        // render splits a large drawing into parallel bands by itself, so these go one after the
        // other, while small ones are rendered whole, side by side.
        if (Rasterizer::isLarge(*order.artwork, order.scale))
            _cache.insert(key, Rasterizer::render(*order.artwork, order.scale));
        else
            small.emplace_back(key, order);
    }
    std::vector<Raster> made(small.size());
    // Each call writes only its own slot of made. The cache is filled after the loop, outside the
    // parallel part.
    inParallel(static_cast<int>(small.size()), [&](int index) {
        const Order& order = small[index].second;
        made[index] = Rasterizer::render(*order.artwork, order.scale);
    });
    for (std::size_t index = 0; index < small.size(); ++index)
        _cache.insert(small[index].first, std::move(made[index]));
}

// Sharing the order list means that a drawing missing inside a mask or a cached container is noted
// too, and makes incomplete() true for the outer builder. The nested one is not hurried, so its
// parts are made at their exact scale.
DrawListBuilder DrawListBuilder::nested(const QRect& surface) const {
    DrawListBuilder builder{_cache, surface, false};
    builder._orders = _orders;
    return builder;
}

DrawListBuilder::Context DrawListBuilder::within(const DisplayObject& object, const Context& outer) {
    Context context{object.matrix().then(outer.matrix), object._alpha * outer.alpha, outer.colors};
    // Each effect is put in front of those already there, so the last one added acts first: shade,
    // adjustment, colour transform, then the colours of the ancestors.
    if (object._colorTransform != ColorTransform{})
        context.colors = ColorMatrix{object._colorTransform}.then(context.colors);
    if (object._colorAdjustment != ColorAdjustment{})
        context.colors = ColorMatrix{object._colorAdjustment}.then(context.colors);
    if (const double shade = object.shade(); shade != 1)
        context.colors = ColorMatrix{ColorTransform{shade, shade, shade}}.then(context.colors);
    return context;
}

void DrawListBuilder::add(const DisplayObject& object, const Context& outer) {
    if (!object.drawn() || object._isMask || object._alpha == 0)
        return;
    const Context context = within(object, outer);
    // Items from this index on belong to the object, and applyMask and addGlow work on that range.
    // The mask comes first, so that the glow follows the masked outline.
    const std::size_t first = _items.size();
    addContent(object, context);
    if (const Ref<DisplayObject> mask = object._mask.lock())
        applyMask(first, object, *mask, context.matrix);
    if (object._glow.alpha > 0 && object._glow.blur > 0)
        addGlow(first, object._glow, context.matrix);
}

void DrawListBuilder::addContent(const DisplayObject& object, const Context& context) {
    if (const Artwork* artwork = object.artwork()) {
        if (!offSurface(context.matrix.map(Rasterizer::reach(*artwork))))
            addAsPicture(object, context);
    } else if (!object._cacheAsBitmap || !addAsPicture(object, context)) {
        // Also the way out for a cached container that cannot become one picture: its children are
        // then drawn singly.
        addChildren(object, context);
    }
}

void DrawListBuilder::addChildren(const DisplayObject& object, const Context& context) {
    if (const auto* container = dynamic_cast<const Container*>(&object))
        for (const Ref<DisplayObject>& child : container->children())
            add(*child, context);
}

bool DrawListBuilder::addAsPicture(const DisplayObject& object, const Context& context) {
    Point scale = scaleOf(context.matrix);
    // A scale of zero, NaN or infinity shows nothing and counts as done. It would also end up as a
    // divisor below.
    if (!std::isnormal(scale.x) || !std::isnormal(scale.y))
        return true;
    const Artwork* artwork = object.artwork();
    if (artwork) {
        const Rect reach = Rasterizer::reach(*artwork);
        // Artwork beyond the raster limits is rendered smaller, and the matrix at the end
        // stretches it back.
        const double fit = fitting(reach.width * scale.x, reach.height * scale.y);
        scale = {scale.x * fit, scale.y * fit};
    }

    DisplayObject::PaintMemo& memo = object._memo;
    Ref<const Raster> raster = remembered(object, context, scale);
    if (!raster) {
        raster = artwork ? renderArtwork(*artwork, scale) : renderChildren(object, scale);
        // Must come before the test for null, which here may only mean that a drawing has been
        // ordered. The list is thrown away in that case.
        if (incomplete())
            return true;
        if (!raster)
            return false;
        raster = recolored(raster, context.colors);
        memo = {raster, object._revision, context.colors.key(), scale, scale};
    }
    // The pixels already contain memo.scale, so it is divided out. A raster made at 1 and wanted
    // at 1.2 is stretched by 1.2; at equal scales only the turn and the move remain.
    addPlaced(raster, Matrix{.a = 1 / memo.scale.x, .d = 1 / memo.scale.y}.then(context.matrix), context.alpha);
    return true;
}

void DrawListBuilder::addPlaced(const Ref<const Raster>& raster, const Matrix& matrix, double alpha) {
    const std::optional<QTransform> turn = rightAngleOf(matrix);
    // An upright picture is reduced to a pure move, dropping rounding residue, so that DrawItem
    // can copy it. Pictures at odd angles keep their full matrix.
    if (!turn || turn->isIdentity()) {
        _items.emplace_back(raster, turn ? Matrix{.tx = matrix.tx, .ty = matrix.ty} : matrix, alpha);
        return;
    }
    // Turned or mirrored once, it is sharp and can be copied like any other.
    const auto turned = [&] {
        // The image carries no position, so its new corner comes from mapping the old rectangle:
        // 10 by 20 pixels at (0, 0) under {0, 1, -1, 0} land at (-20, 0).
        const QRectF place = turn->mapRect(QRectF{raster->origin, raster->image.size()});
        return Raster{raster->image.transformed(*turn), place.topLeft().toPoint()};
    };
    _items.emplace_back(_cache.get(Hash::of(raster->key, turn->m11(), turn->m12(), turn->m21(), turn->m22()), turned),
                        Matrix{.tx = matrix.tx, .ty = matrix.ty}, alpha);
}

Ref<const Raster> DrawListBuilder::remembered(const DisplayObject& object, const Context& context, Point scale) {
    DisplayObject::PaintMemo& memo = object._memo;
    Ref<const Raster> raster = memo.raster.lock();
    if (!raster || memo.revision != object._revision || memo.colors != context.colors.key())
        return nullptr;
    // The exchange also stores the scale for the next call, so this tells whether the wanted scale
    // differs from that of the previous one.
    const bool changing = std::exchange(memo.wantedScale, scale) != scale;
    if (memo.scale != scale) {
        constexpr double maxStretch = 1.5;
        // A raster of another scale serves only a hurried builder, while the scale changes, and up
        // to 1.5 times its size. Shrinking has no such limit.
        if (!_hurried || !changing || scale.x > memo.scale.x * maxStretch || scale.y > memo.scale.y * maxStretch)
            return nullptr;
        _unsettled = true;
    }
    _cache.touch(*raster);
    return raster;
}

Ref<const Raster> DrawListBuilder::renderArtwork(const Artwork& artwork, Point scale) {
    const Shadow& shadow = artwork.shadow;
    // A property that changes the pixels has to be part of this key, or a raster made with its old
    // value would be found.
    const std::uint64_t key = Hash::of(artwork.identity, artwork.extent, artwork.grain, scale, shadow.offset,
                                       shadow.blur, shadow.alpha, shadow.strength, shadow.color);
    if (_orders && artwork.drawing && !_cache.find(key)) {
        // Objects that need the same key leave a single order, so the drawing is made once for all
        // of them.
        _orders->insert({key, {&artwork, scale}});
        return nullptr;
    }
    return _cache.get(key, [&] { return Rasterizer::render(artwork, scale); });
}

Ref<const Raster> DrawListBuilder::renderChildren(const DisplayObject& object, Point scale) {
    const Rect bounds = object.localBounds();
    // A cheap test before the children are walked; the area they really cover is tested again
    // below.
    if (bounds.empty() || fitting(bounds.width * scale.x, bounds.height * scale.y) < 1)
        return nullptr;
    constexpr int side = static_cast<int>(Rasterizer::MAX_SIDE);
    // This surface surrounds the object's own origin and not the screen, so parts now off screen
    // are included and the picture stays usable when the object moves.
    DrawListBuilder inner = nested({-side, -side, 2 * side, 2 * side});
    // Only the scale goes in. The caller applies the object's turn, alpha and colours to the
    // finished picture.
    inner.addChildren(object, {.matrix = {.a = scale.x, .d = scale.y}});
    const QRect area = Rasterizer::boundsOf(inner._items);
    if (incomplete() || area.isEmpty() || fitting(area.width(), area.height()) < 1)
        return nullptr;
    // keyOf leaves out where the area lies, but the raster's origin depends on it, so the corner
    // joins the key.
    return _cache.get(Hash::of(keyOf(inner._items, area), area.x(), area.y()), [&] {
        return Raster{Rasterizer::flatten(inner._items, area), area.topLeft()};
    });
}

Ref<const Raster> DrawListBuilder::recolored(const Ref<const Raster>& raster, const ColorMatrix& colors) {
    if (colors.key() == 0)
        return raster;
    return _cache.get(Hash::of(raster->key, colors.key()), [&] {
        // The copy shares its pixels until apply writes to them, so the cached original keeps its
        // colours.
        Raster copy = *raster;
        colors.apply(copy.image);
        return copy;
    });
}

void DrawListBuilder::applyMask(std::size_t first, const DisplayObject& object, const DisplayObject& mask,
                                const Matrix& matrix) {
    DrawListBuilder stencil = nested(_surface);
    // Calls addContent directly because add skips masks. The matrix leads from the mask to the
    // stage, back into the object's space and on to this surface, so it also holds where the
    // surface is not the stage.
    stencil.addContent(mask, {.matrix = mask.stageMatrix().then(object.stageMatrix().inverted()).then(matrix)});
    const auto start = _items.begin() + static_cast<std::ptrdiff_t>(first);
    const DrawList content{start, _items.end()};
    _items.erase(start, _items.end());

    const QRect area = Rasterizer::boundsOf(content) & Rasterizer::boundsOf(stencil._items) & _surface;
    // The content has left _items already, so an object that its mask does not touch is not shown.
    if (incomplete() || area.isEmpty() || fitting(area.width(), area.height()) < 1)
        return;
    const auto cutOut = [&] {
        QImage image = Rasterizer::flatten(content, area);
        QPainter painter{&image};
        // This mode keeps the painted content and multiplies it by the alpha of the stencil, whose
        // colours do not matter.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, Rasterizer::flatten(stencil._items, area));
        painter.end();
        return Raster{std::move(image), {}};
    };
    _items.emplace_back(_cache.get(Hash::of(keyOf(content, area), keyOf(stencil._items, area)), cutOut),
                        at(area.topLeft()), 1);
}

void DrawListBuilder::addGlow(std::size_t first, const Glow& glow, const Matrix& matrix) {
    // The blur goes in coarse steps and the rest is a fade, so a pulsing glow is blurred once or twice in all.
    constexpr double blurStep = 30;
    constexpr int shrink = 4;
    // Blurs above 30 and up to 60 all become 60 and share one raster.
    const double blur = std::ceil(glow.blur / blurStep) * blurStep;
    const double radius = std::min(blur * scaleOf(matrix).x, Rasterizer::MAX_SIDE);
    const auto content = std::span{_items}.subspan(first);
    const int margin = qRound(radius) + shrink;
    const QRect area = (Rasterizer::boundsOf(content) & _surface).adjusted(-margin, -margin, margin, margin);
    if (incomplete() || content.empty() || fitting(area.width(), area.height()) < 1)
        return;
    const auto blurred = [&] {
        const QImage shape = Rasterizer::flatten(content, area).scaled(area.size() / shrink);
        const QImage halo = Rasterizer::halo(shape, radius / shrink, glow.color, glow.strength);
        return Raster{halo.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), {}};
    };
    // The glow's alpha is not in the key, so fading reuses the pixels. The item is finished before
    // the insertion, which may invalidate content, a span into _items.
    DrawItem item{_cache.get(Hash::of(keyOf(content, area), radius, glow.color, glow.strength), blurred),
                  at(area.topLeft()), std::min(glow.alpha, 1.0)};
    // Inserted before the object's own items, so the glow lies beneath them.
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(first), std::move(item));
}

bool DrawListBuilder::offSurface(const Rect& bounds) const {
    return bounds.empty() || !bounds.intersects({1.0 * _surface.x(), 1.0 * _surface.y(), 1.0 * _surface.width(),
                                                 1.0 * _surface.height()});
}

} // namespace kestrova
