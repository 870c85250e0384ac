#pragma once

#include "platform/display/painting/Raster.h"

#include <unordered_map>

namespace kestrova {

/// Keeps rasters by key, and drops those that have gone unused longest once they exceed a budget.
class RasterCache {
public:
    /// The raster of `key`, from `render` if it is not held.
    template <std::invocable Render>
    Ref<const Raster> get(std::uint64_t key, Render render) {
        Ref<const Raster> raster = find(key);
        return raster ? raster : insert(key, render());
    }

    /// Null when it is not held.
    Ref<const Raster> find(std::uint64_t key) const;
    Ref<const Raster> insert(std::uint64_t key, Raster raster);

    void touch(const Raster& raster) const { raster.lastUsed = _frame; }
    /// Ends a frame: rasters that it did not show may take `spareBytes` together.
    void endFrame(std::size_t spareBytes);

    /// How many rasters were made so far.
    std::size_t madeCount() const { return _madeCount; }

private:
    std::unordered_map<std::uint64_t, Ref<const Raster>> _rasters;
    std::uint64_t _frame = 1;
    std::size_t _madeCount = 0;
    bool _grown = false;
};

} // namespace kestrova
