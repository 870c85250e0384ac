#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files, read and written at once.
namespace kestrova::Files {

std::optional<std::string> read(const std::string& path);

/// Replaces the file atomically with one that only the user may read, making its folder if need be.
bool writePrivate(const std::string& path, std::string_view bytes);

} // namespace kestrova::Files
