/*
 * Renders artwork into images and paints such images onto surfaces. Rasterizer::render draws an
 * Artwork at a scale, adds grain and shadow and trims the empty margins, while measure records a
 * raster's solid part and its radius. A DrawItem places one raster by a matrix, uses the radius to
 * bound the pixels it touches, and paints it as a plain copy or through a smooth transform.
 * flatten merges items into one image, and halo makes the soft shape behind shadows and glows. The
 * pixel helpers rely on 32-bit pixels, premultiplied or opaque.
 */
#include "platform/display/painting/Raster.h"

#include "platform/display/painting/Hash.h"
#include "platform/display/painting/inParallel.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kestrova {
namespace {

constexpr auto FORMAT = QImage::Format_ARGB32_Premultiplied;

/// Holds a coordinate to what Qt's integer geometry can take.
int pixel(double coordinate) {
    constexpr double limit = 1e6;
    return std::isnan(coordinate) ? 0 : static_cast<int>(std::lround(std::clamp(coordinate, -limit, limit)));
}

// QRect takes inclusive corners, hence the -1: a span from 0.2 to 1.7 covers the pixels 0 and 1.
QRect pixelsAround(const Rect& rect) {
    return {QPoint{pixel(std::floor(rect.x)), pixel(std::floor(rect.y))},
            QPoint{pixel(std::ceil(rect.right())) - 1, pixel(std::ceil(rect.bottom())) - 1}};
}

QImage blank(QSize size) {
    QImage image{size, FORMAT};
    // A new QImage has uninitialised pixels.
    image.fill(Qt::transparent);
    return image;
}

// bits() first gives the image its own copy of pixels it shares, so writing through the span
// leaves other copies alone. The span is valid only as long as the image keeps that memory.
std::span<QRgb> pixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb)};
}

std::span<const QRgb> rowOf(const QImage& image, int y) {
    return {reinterpret_cast<const QRgb*>(image.constScanLine(y)), static_cast<std::size_t>(image.width())};
}

constexpr auto isOpaque = [](QRgb color) { return qAlpha(color) == 255; };
constexpr auto isInked = [](QRgb color) { return color != 0; };

QRect inkedPartOfRow(const QImage& image, int y) {
    const std::span<const QRgb> row = rowOf(image, y);
    const auto first = std::ranges::find_if(row, isInked);
    // The backward search stops at first, so an empty row ends with last equal to first. A row 0 0
    // 5 0 7 0 gives the columns 2 to 4.
    const auto last = std::find_if(row.rbegin(), std::make_reverse_iterator(first), isInked).base();
    return first == last ? QRect{} : QRect{static_cast<int>(first - row.begin()), y, static_cast<int>(last - first), 1};
}

/// The image without its empty margins, but at least a pixel.
QRect inkedPartOf(const QImage& image) {
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        inked |= inkedPartOfRow(image, y);
    return inked.isEmpty() ? QRect{0, 0, 1, 1} : inked;
}

/// A large opaque rectangle around the middle of the image, if it is opaque there.
QRect solidPartOf(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image.rect();
    const QPoint middle = image.rect().center();
    const std::span<const QRgb> row = rowOf(image, middle.y());
    const auto right = std::find_if_not(row.begin() + middle.x(), row.end(), isOpaque);
    const auto left = std::find_if_not(std::make_reverse_iterator(right), row.rend(), isOpaque).base();
    if (left == right)
        return {};
    const auto x = static_cast<int>(left - row.begin());
    QRect solid{x, middle.y(), static_cast<int>(right - left), 1};
    // The columns stay fixed while the rectangle grows up and down, so a row counts only if it is
    // opaque across the full width. The bounds are tested before the row is read.
    const auto continues = [&](int y) {
        return y >= 0 && y < image.height() && std::ranges::all_of(rowOf(image, y).subspan(x, solid.width()), isOpaque);
    };
    while (continues(solid.top() - 1))
        solid.setTop(solid.top() - 1);
    while (continues(solid.bottom() + 1))
        solid.setBottom(solid.bottom() + 1);
    return solid;
}

/// Averages each row over a window and writes it as a column, so that two calls blur both ways.
void blurAndTranspose(const std::vector<std::uint8_t>& from, std::vector<std::uint8_t>& to, std::size_t width,
                      std::size_t height, std::size_t radius) {
    const auto window = static_cast<unsigned>(2 * radius + 1);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* row = &from[y * width];
        // A running sum of the pixels from x - radius to x + radius, with those outside the row
        // counting as 0. With radius 1, the row 0 90 0 gives 90 / 3 = 30 in all three places. The
        // cost per pixel does not depend on the radius.
        unsigned sum = 0;
        for (std::size_t x = 0; x < std::min(radius, width); ++x)
            sum += row[x];
        for (std::size_t x = 0; x < width; ++x) {
            sum += x + radius < width ? row[x + radius] : 0;
            to[x * height + y] = static_cast<std::uint8_t>(sum / window);
            sum -= x >= radius ? row[x - radius] : 0;
        }
    }
}

void paintOn(QImage& image, const Artwork& artwork, const QTransform& placing) {
    QPainter painter{&image};
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(placing);
    artwork.paint(painter);
}

void paintInBands(QImage& image, const Artwork& artwork, const QTransform& placing) {
    // Fetched once before the parallel part, because bits() may detach the image and move its
    // pixels.
    uchar* const pixels = image.bits();
    inParallelBands(image.rect(), [&](const QRect& band) {
        // Lies over the band's rows in the shared memory, so nothing has to be copied back. The
        // drawing is shifted up by the band's top to match.
        QImage rows{pixels + band.top() * image.bytesPerLine(), band.width(), band.height(), FORMAT};
        paintOn(rows, artwork, placing * QTransform::fromTranslate(0, -band.top()));
    });
}

void addGrain(QImage& image, double strength) {
    const int range = pixel(std::clamp(strength, 0.0, 1.0) * 255);
    // The fixed start makes the grain the same on each rendering, so equal artwork gives equal
    // pixels.
    std::uint32_t noise = 1;
    for (QRgb& color : pixelsOf(image)) {
        noise = noise * 1664525U + 1013904223U;
        const int alpha = qAlpha(color);
        // At full strength on an opaque pixel, this runs from -127 to 126. All three channels get
        // the same change, scaled by alpha because they are premultiplied.
        const int change = (static_cast<int>(noise >> 24U) - 128) * range * alpha / (256 * 256);
        const auto channel = [&](int value) { return std::clamp(value + change, 0, alpha); };
        color = qRgba(channel(qRed(color)), channel(qGreen(color)), channel(qBlue(color)), alpha);
    }
}

void addShadow(QImage& image, const Shadow& shadow, Point scale) {
    // A wide shadow has no detail, so it is made small and stretched.
    const double radius = shadow.blur * std::min(scale.x, scale.y);
    // A radius of 24 pixels gives 4, so the blur runs on a quarter-size shape with radius 6.
    const int shrink = std::clamp(pixel(radius / 6), 1, 6);
    const QImage shape = image.scaled((image.size() / shrink).expandedTo({1, 1}));
    QPainter painter{&image};
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Paints only beneath what the image already holds, so the shadow does not cover the artwork.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.setOpacity(shadow.alpha);
    painter.drawImage(image.rect().translated(pixel(shadow.offset.x * scale.x), pixel(shadow.offset.y * scale.y)),
                      Rasterizer::halo(shape, radius / shrink, shadow.color, shadow.strength));
}

} // namespace

DrawItem::DrawItem(Ref<const Raster> pixels, const Matrix& toSurface, double opacity)
    : raster(std::move(pixels)), matrix(toSurface), alpha(opacity),
      aligned(matrix.a == 1 && matrix.d == 1 && matrix.b == 0 && matrix.c == 0) {
    const QRect own{raster->origin, raster->image.size()};
    // A picture that is only moved goes to the nearest whole pixel, so that it can be copied
    // without smoothing.
    if (aligned) {
        rect = own.translated(pixel(matrix.tx), pixel(matrix.ty));
        return;
    }
    const Rect box = matrix.map(Rect{1.0 * own.x(), 1.0 * own.y(), 1.0 * own.width(), 1.0 * own.height()});
    // Half the width and height of the radius circle once mapped. A turned box has empty corners:
    // a disc of radius 50 turned by 45 degrees has a box about 141 wide, while the circle keeps it
    // to 100. The raster must have been measured before this.
    const Point reach{raster->radius * std::hypot(matrix.a, matrix.c), raster->radius * std::hypot(matrix.b, matrix.d)};
    const Rect circle{matrix.tx - reach.x, matrix.ty - reach.y, 2 * reach.x, 2 * reach.y};
    rect = (pixelsAround(box) & pixelsAround(circle)).adjusted(-1, -1, 1, 1);
}

void DrawItem::paint(QPainter& painter, QPoint shift) const {
    painter.setOpacity(alpha);
    if (aligned)
        return painter.drawImage(rect.topLeft() + shift, raster->image);
    // Restored afterwards: while the smoothing hint is set, Qt leaves its quick path even for plain copies.
    painter.save();
    painter.setTransform({matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx + shift.x(), matrix.ty + shift.y()}, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(raster->origin, raster->image);
    painter.restore();
}

void DrawItem::paintPart(QPainter& painter, const QRect& part) const {
    if (aligned) {
        painter.setOpacity(alpha);
        // The part is in surface coordinates and the source in those of the image: with rect at
        // (90, 40), a part at (100, 50) reads from (10, 10).
        return painter.drawImage(part.topLeft(), raster->image, part.translated(-rect.topLeft()));
    }
    painter.save();
    painter.setClipRect(part);
    paint(painter);
    painter.restore();
}

std::uint64_t DrawItem::key(QPoint corner) const {
    // Uses the rounded position, so moves too small to shift the picture by a pixel keep the key.
    if (aligned)
        return Hash::of(raster->key, rect.x() - corner.x(), rect.y() - corner.y(), alpha);
    return Hash::of(raster->key, matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx - corner.x(), matrix.ty - corner.y(),
                    alpha);
}

Rect Rasterizer::reach(const Artwork& artwork) {
    const Shadow& shadow = artwork.shadow;
    if (shadow.alpha <= 0)
        return artwork.extent;
    const Rect& extent = artwork.extent;
    // The margin goes on both sides, whichever way the offset points: blur 10 and offset 4 add 14
    // on each side, 28 in all.
    const Point margin{shadow.blur + std::abs(shadow.offset.x), shadow.blur + std::abs(shadow.offset.y)};
    return {extent.x - margin.x, extent.y - margin.y, extent.width + 2 * margin.x, extent.height + 2 * margin.y};
}

// DrawListBuilder::fulfil relies on this test as well, to keep drawings that render in bands out
// of its own parallel loop.
bool Rasterizer::isLarge(const Artwork& artwork, Point scale) {
    constexpr double largeSide = 400;
    return artwork.drawing && artwork.extent.width * scale.x > largeSide && artwork.extent.height * scale.y > largeSide;
}

Raster Rasterizer::render(const Artwork& artwork, Point scale) {
    const Rect exact = Matrix{.a = scale.x, .d = scale.y}.map(reach(artwork));
    const QRect area = pixelsAround(exact);
    QImage image = blank(area.size().expandedTo({1, 1}));
    // In a Qt product the left factor acts first: the drawing is scaled, then moved, then
    // stretched.
    QTransform placing = QTransform::fromScale(scale.x, scale.y);
    if (isLarge(artwork, scale)) {
        // Stretched to whole pixels, a backdrop has no soft edge and can be copied instead of blended.
        placing *= QTransform::fromTranslate(-exact.x, -exact.y) *
                   QTransform::fromScale(area.width() / exact.width, area.height() / exact.height);
        paintInBands(image, artwork, placing);
    } else {
        paintOn(image, artwork, placing * QTransform::fromTranslate(-area.x(), -area.y()));
    }
    if (artwork.grain > 0)
        addGrain(image, artwork.grain);
    if (artwork.shadow.alpha > 0)
        addShadow(image, artwork.shadow, scale);
    // Done after the shadow, which may fill transparent pixels. The bytes stay as they are, and
    // solidPartOf can then take the whole image without looking at pixels.
    if (std::ranges::all_of(pixelsOf(image), isOpaque))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    const QRect inked = inkedPartOf(image);
    // Trimming moves the image's corner, so the origin moves along. An image without any ink
    // becomes one transparent pixel.
    return {inked == image.rect() ? std::move(image) : image.copy(inked), area.topLeft() + inked.topLeft()};
}

void Rasterizer::measure(Raster& raster) {
    raster.solid = solidPartOf(raster.image);
    for (int y = 0; y < raster.image.height(); ++y) {
        if (const QRect inked = inkedPartOfRow(raster.image, y); !inked.isEmpty()) {
            const QRect row = inked.translated(raster.origin);
            // The distance from the raster's own origin to the outer edge of the row's farther
            // end. A row at y -3 from x -4 to 2 gives hypot(5, 4), about 6.4.
            const double across = std::max(std::abs(row.left()), std::abs(row.right())) + 1;
            raster.radius = std::max(raster.radius, std::hypot(across, std::abs(row.y()) + 1));
        }
    }
}

QRect Rasterizer::boundsOf(std::span<const DrawItem> items) {
    QRect bounds;
    for (const DrawItem& item : items)
        bounds |= item.rect;
    return bounds;
}

QImage Rasterizer::flatten(std::span<const DrawItem> items, const QRect& area) {
    QImage image = blank(area.size());
    QPainter painter{&image};
    // The shift puts the area's corner on the image's pixel (0, 0).
    for (const DrawItem& item : items)
        item.paint(painter, -area.topLeft());
    return image;
}

QImage Rasterizer::halo(const QImage& image, double radius, Color color, double strength) {
    QImage result = image.convertToFormat(FORMAT);
    const std::span<QRgb> pixels = pixelsOf(result);
    std::vector<std::uint8_t> shape(pixels.size());
    std::vector<std::uint8_t> turned(pixels.size());
    std::ranges::transform(pixels, shape.begin(), [](QRgb from) { return static_cast<std::uint8_t>(qAlpha(from)); });

    // Three box blurs come close to a Gaussian one.
    const auto width = static_cast<std::size_t>(result.width());
    const auto height = static_cast<std::size_t>(result.height());
    for (int pass = 0; pass < 3; ++pass) {
        // The three steps add up to the rounded radius: 10 gives 3, 3 and 4.
        const auto step = static_cast<std::size_t>(std::max(pixel(radius) + pass, 0) / 3);
        blurAndTranspose(shape, turned, width, height, step);
        // Width and height change places, since the first call left the picture transposed; this
        // one turns it back.
        blurAndTranspose(turned, shape, height, width, step);
    }

    std::array<QRgb, 256> shades{};
    for (std::size_t alpha = 0; alpha < shades.size(); ++alpha) {
        // One premultiplied colour for each possible alpha, so the final loop only looks them up.
        // With strength 2, an alpha of 100 becomes 200 and one of 130 stops at 255.
        const int strengthened = std::clamp(pixel(static_cast<double>(alpha) * strength), 0, 255);
        shades[alpha] = qPremultiply(qRgba(qRed(color), qGreen(color), qBlue(color), strengthened));
    }
    std::ranges::transform(shape, pixels.begin(), [&](std::uint8_t alpha) { return shades[alpha]; });
    return result;
}

} // namespace kestrova
