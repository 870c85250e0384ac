#pragma once

#include <string>

namespace kestrova::Utf8 {

/// The text with the replacement character in place of whatever is not UTF-8.
std::string repaired(std::string text);

} // namespace kestrova::Utf8
