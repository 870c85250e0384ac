#pragma once

#include "platform/time/Clock.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrova {

/// The URL-encoded variables of a request, in order.
using UrlVariables = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method { get, post };

    std::string url;
    Method method = Method::get;
    /// Sent as the query of a GET and as the form body of a POST.
    UrlVariables variables;
    Millis timeout = 30s;
    std::size_t maxBytes = std::size_t{16} << 20U;
};

/// How a load reports; each callback may be left out. Exactly one of `onComplete` and `onError` ends the load.
struct LoadCallbacks {
    std::function<void(const std::string& bytes)> onComplete;
    /// The reason never holds the request's variables.
    std::function<void(const std::string& reason)> onError;
    /// `total` is 0 while the size is unknown.
    std::function<void(std::size_t loaded, std::size_t total)> onProgress;
};

} // namespace kestrova
