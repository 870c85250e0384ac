#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, read and written at once.
namespace kestrova::Files {

/// Nothing when the file cannot be read or holds more than `maxBytes`, which also ends the reading of an endless one.
std::optional<std::string> read(const std::string& path,
                                std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

/// Replaces the file atomically with one that only the user may read, making its folder if need be.
bool writePrivate(const std::string& path, std::string_view bytes);

} // namespace kestrova::Files
