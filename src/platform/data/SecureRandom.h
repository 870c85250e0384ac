#pragma once

namespace kestrova {

/// A number from 0 to `bound` - 1, each equally likely, from the system's secure source. `bound` is positive.
int secureRandom(int bound);

} // namespace kestrova
