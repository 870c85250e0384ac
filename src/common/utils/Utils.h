#pragma once

#include "platform/display/Container.h"

#include <cstdint>

namespace kestrova {

class Json;

/// Searching and describing display trees, and writing amounts.
namespace Utils {

inline constexpr std::size_t ALL = SIZE_MAX;

/// The objects of a class below a container, depth first. Each level stops once it has itself brought the list to
/// `length`, so the result may be longer.
template <class T>
std::vector<Ref<T>> filterDOCType(const Container& doc, std::size_t length = 1) {
    std::vector<Ref<T>> found;
    for (const Ref<DisplayObject>& child : doc.children()) {
        if (Ref<T> match = std::dynamic_pointer_cast<T>(child)) {
            found.push_back(std::move(match));
            if (found.size() >= length)
                break;
        }
        if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            for (Ref<T>& match : filterDOCType<T>(*inner, length))
                found.push_back(std::move(match));
    }
    return found;
}

/// The container's own child of that name and, unless that is `length` already, the finds in each child container.
std::vector<Ref<DisplayObject>> filterDOC(const Container& doc, std::string_view filter, std::size_t length = 1);

/// "$1,234" in English and Hebrew, "1.234$" in the other languages. The fraction is cut off.
std::string convertToSeperatedNumber(double num, std::string_view langId, bool addSign = true);

/// The dotted names from the object's farthest named ancestor down to itself.
std::string getLineage(const DisplayObject& object);

enum class DumpFormat : char { TREE = 't', FLAT = 'f', DECLARATIONS = 'd', ASSIGNMENTS = 'i' };

/// The named objects below a container, or the values in a document, as text for a trace.
std::string logDeepDOC(const Container& doc, DumpFormat returnFormat = DumpFormat::TREE, std::size_t level = 0);
std::string logDeep(const Json& object, std::size_t level = 0);

} // namespace Utils
} // namespace kestrova
