#pragma once

#include <string>

namespace kestrova::LocalTime {

/// The time of day in the device's zone, as "09:05:03:007": by the current clock, or the system's when there is none.
std::string stamp();

} // namespace kestrova::LocalTime
