#pragma once

#include "platform/net/Http.h"

/// Building and checking web addresses.
namespace kestrova::Url {

/// The text with everything but letters, digits and "-._~" escaped.
std::string percentEncode(std::string_view text);

/// "name=value&name=value", both sides escaped.
std::string encodeVariables(const UrlVariables& variables);

/// Whether the text is an HTTP or HTTPS address that names a host.
bool isWebAddress(std::string_view url);

/// Whether both are web addresses with one scheme, host and port.
bool sameOrigin(std::string_view first, std::string_view second);

} // namespace kestrova::Url
