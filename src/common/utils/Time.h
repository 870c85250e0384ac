#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/// Days and spans of time, as the servers count them and the screens write them.
namespace kestrova::Time {

/// The number of whole days since 1970, in UTC.
std::int64_t today();

/// A blank and then "4:07:09"; the hours may exceed 23.
std::string countdownText(std::chrono::seconds left);

} // namespace kestrova::Time
