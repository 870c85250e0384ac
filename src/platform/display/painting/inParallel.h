#pragma once

#include <QRect>

#include <functional>

namespace kestrova {

/// Runs `work` for each index below `count` on the idle cores, and returns when all of it is done. Called from such
/// work, it runs in place. Only for making pixels: the rest of the client knows one thread.
void inParallel(int count, const std::function<void(int index)>& work);
/// The same for horizontal bands that together make up `area`.
void inParallelBands(const QRect& area, const std::function<void(const QRect& band)>& work);

} // namespace kestrova
