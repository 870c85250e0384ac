#pragma once

#include "platform/data/Json.h"

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace kestrova {

/// An argument of a page function: none, a text, a number, a flag, a list of texts or an object of flags.
using PageValue =
    std::variant<std::monostate, std::string, int, bool, std::vector<std::string>, std::map<std::string, bool>>;
/// Takes the page's answer, which is null when the page gives none.
using PageCallback = std::function<void(const Json& result)>;

/// The bridge to the web page that hosts the client. The page may never answer.
class HostPage {
public:
    virtual ~HostPage() = default;

    virtual void call(const std::string& function, const std::vector<PageValue>& arguments) = 0;
    /// Lets the page call the client by this name, in place of whatever had the name before.
    virtual void addCallback(const std::string& name, PageCallback callback) = 0;
};

} // namespace kestrova
