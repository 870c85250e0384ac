#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;
};

namespace Xml {

/// The elements directly below the root, in order; none when the text is not well-formed XML.
std::optional<std::vector<XmlElement>> childrenOfRoot(std::string_view text);

} // namespace Xml
} // namespace kestrova
