#include "platform/display/painting/Renderer.h"

#include "platform/display/Stage.h"
#include "platform/display/painting/DrawListBuilder.h"
#include "platform/display/painting/inParallel.h"

#include <QPainter>

#include <algorithm>

namespace kestrova {
namespace {

/// Rasters that are off the screen may take as much memory as this many frames, and at least the minimum.
constexpr std::size_t SPARE_FRAMES = 5;
constexpr std::size_t MIN_SPARE_BYTES = std::size_t{12} << 20U;
/// Beyond this many rectangles, one around them all is quicker to paint.
constexpr int MAX_AREAS = 24;

/// Where two lists differ: the places of all items but those that both have in the same order.
QRegion difference(const DrawList& before, const DrawList& after) {
    std::vector<std::pair<std::uint64_t, std::size_t>> places;
    places.reserve(before.size());
    for (const DrawItem& item : before)
        places.emplace_back(item.key(), places.size());
    std::ranges::sort(places);

    QRegion changed;
    const auto add = [&changed](const DrawItem& item) {
        changed += item.rect;
        if (changed.rectCount() > MAX_AREAS)
            changed = changed.boundingRect();
    };
    std::size_t next = 0;
    const auto dropUpTo = [&](std::size_t end) {
        for (; next < end; ++next)
            add(before[next]);
    };
    for (const DrawItem& item : after) {
        const std::uint64_t key = item.key();
        const auto same = std::ranges::lower_bound(places, std::pair{key, next});
        if (same == places.end() || same->first != key) {
            add(item);
        } else {
            dropUpTo(same->second);
            ++next;
        }
    }
    dropUpTo(before.size());
    return changed;
}

/// Cutting a part out of an item costs about as much as painting this many pixels.
bool worthSkipping(const QRect& part) {
    constexpr int pixelsPerCut = 6000;
    return part.width() * part.height() > pixelsPerCut;
}

/// Waking the other cores costs more than it saves below about this many pixels. A card dragged over a table at
/// 2048 x 1536 changes some 160,000, and paints in three quarters of the time when they are shared.
bool worthSharing(const QRegion& region) {
    constexpr int pixelsPerWaking = 100'000;
    int pixels = 0;
    for (const QRect& rect : region)
        pixels += rect.width() * rect.height();
    return pixels > pixelsPerWaking;
}

/// Paints `part` of an item, less what the covers above it will hide anyway.
void paintAround(QPainter& painter, const DrawItem& item, const QRect& part, std::span<const QRect> covers) {
    if (part.isEmpty())
        return;
    for (; !covers.empty() && worthSkipping(part); covers = covers.first(covers.size() - 1)) {
        if (const QRect hidden = covers.back() & part; worthSkipping(hidden)) {
            for (const QRect& rest : {QRect{part.topLeft(), QPoint{part.right(), hidden.top() - 1}},
                                      QRect{QPoint{part.left(), hidden.top()}, hidden.bottomLeft() - QPoint{1, 0}},
                                      QRect{hidden.topRight() + QPoint{1, 0}, QPoint{part.right(), hidden.bottom()}},
                                      QRect{QPoint{part.left(), hidden.bottom() + 1}, part.bottomRight()}})
                paintAround(painter, item, rest, covers.first(covers.size() - 1));
            return;
        }
    }
    item.paintPart(painter, part);
}

} // namespace

QRegion Renderer::update(const Stage& stage, QSize surface, bool hurried) {
    const QSizeF size(stage.stageWidth(), stage.stageHeight());
    const double scale = std::min(surface.width() / size.width(), surface.height() / size.height());
    const QSize fitted = (size * scale).toSize();
    const QRect stageRect{{(surface.width() - fitted.width()) / 2, (surface.height() - fitted.height()) / 2}, fitted};
    const bool moved = surface != _surface || stageRect != _stageRect;
    _surface = surface;
    _stageRect = stageRect;
    _view = {scale, 0, 0, scale, static_cast<double>(stageRect.x()), static_cast<double>(stageRect.y())};

    DrawListBuilder builder{_cache, stageRect, hurried};
    const DrawList before = std::exchange(_items, builder.build(stage, _view));
    _unsettled = builder.unsettled();
    const auto frameBytes = static_cast<std::size_t>(surface.width()) * surface.height() * sizeof(QRgb);
    _cache.endFrame(std::max(SPARE_FRAMES * frameBytes, MIN_SPARE_BYTES));
    return moved ? QRegion{QRect{{}, surface}} : difference(before, _items) & stageRect;
}

void Renderer::paint(QImage& surface, const QRegion& region) const {
    uchar* const pixels = surface.bits();
    const auto paintPart = [&](const QRegion& part) {
        // An image takes one painter at a time, so each part has its own over the same pixels.
        QImage view{pixels, surface.width(), surface.height(), surface.bytesPerLine(), surface.format()};
        QPainter painter{&view};
        for (const QRect& bar : part - _stageRect)
            painter.fillRect(bar, Qt::black);
        for (const QRect& area : part.intersected(_stageRect))
            paintArea(painter, area);
    };
    if (!worthSharing(region))
        return paintPart(region);
    inParallelBands(region.boundingRect(), [&](const QRect& band) { paintPart(region & band); });
}

void Renderer::paintArea(QPainter& painter, const QRect& area) const {
    // From the top down, what each item hides; nothing beneath one that hides the whole area is needed at all.
    std::vector<QRect> covers;
    std::vector<std::pair<const DrawItem*, std::size_t>> needed;
    for (auto item = _items.rbegin(); item != _items.rend() && (covers.empty() || covers.back() != area); ++item) {
        if (!item->rect.intersects(area))
            continue;
        needed.emplace_back(&*item, covers.size());
        if (const QRect cover = item->solid() & area; cover == area || worthSkipping(cover))
            covers.push_back(cover);
    }

    if (covers.empty() || covers.back() != area) {
        painter.setOpacity(1);
        painter.fillRect(area, Qt::black);
    }
    for (auto entry = needed.rbegin(); entry != needed.rend(); ++entry)
        paintAround(painter, *entry->first, entry->first->rect & area, std::span{covers}.first(entry->second));
}

} // namespace kestrova
