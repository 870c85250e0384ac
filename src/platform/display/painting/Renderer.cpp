#include "platform/display/painting/Renderer.h"

#include "platform/display/Stage.h"
#include "platform/display/painting/DrawListBuilder.h"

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

void Renderer::paint(QPainter& painter, const QRegion& region) const {
    for (const QRect& bar : region - _stageRect)
        painter.fillRect(bar, Qt::black);
    for (const QRect& area : region& _stageRect)
        paintArea(painter, area);
}

void Renderer::paintArea(QPainter& painter, const QRect& area) const {
    painter.setClipRect(area);
    const auto cover =
        std::find_if(_items.rbegin(), _items.rend(), [&](const auto& item) { return item.covers(area); });
    if (cover == _items.rend()) {
        painter.setOpacity(1);
        painter.fillRect(area, Qt::black);
    }
    for (auto item = cover == _items.rend() ? _items.begin() : std::prev(cover.base()); item != _items.end(); ++item)
        if (item->rect.intersects(area))
            item->paint(painter);
}

} // namespace kestrova
