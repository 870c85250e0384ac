#pragma once

#include <functional>

namespace kestrova {

/// Runs `work` for each index below `count` on the idle cores, and returns when all of it is done. Called from such
/// work, it runs in place. Only for making pixels: the rest of the client knows one thread.
void inParallel(int count, const std::function<void(int index)>& work);

} // namespace kestrova
