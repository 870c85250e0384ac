/*
 * Stamps rasters with the number of the frame that last used them, so that the end of a frame can
 * tell what it showed from what is spare.
 */
#include "platform/display/painting/RasterCache.h"

#include <algorithm>

namespace kestrova {

Ref<const Raster> RasterCache::find(std::uint64_t key) const {
    const auto found = _rasters.find(key);
    if (found == _rasters.end())
        return nullptr;
    touch(*found->second);
    return found->second;
}

Ref<const Raster> RasterCache::insert(std::uint64_t key, Raster raster) {
    raster.key = key;
    Rasterizer::measure(raster);
    touch(raster);
    ++_madeCount;
    _grown = true;
    return _rasters[key] = std::make_shared<const Raster>(std::move(raster));
}

void RasterCache::endFrame(std::size_t spareBytes) {
    // Without an insertion the held bytes cannot have grown, so trimming waits for the next one.
    if (std::exchange(_grown, false)) {
        std::vector<const Raster*> spare;
        for (const auto& [key, raster] : _rasters)
            if (raster->lastUsed != _frame)
                spare.push_back(raster.get());
        // Latest first, so the budget goes to the rasters used most recently.
        std::ranges::sort(spare, std::greater{}, &Raster::lastUsed);

        std::size_t kept = 0;
        for (const Raster* raster : spare) {
            kept += static_cast<std::size_t>(raster->image.sizeInBytes());
            // The key is copied because erasing may destroy the raster that holds it.
            if (const std::uint64_t key = raster->key; kept > spareBytes)
                _rasters.erase(key);
        }
    }
    ++_frame;
}

} // namespace kestrova
