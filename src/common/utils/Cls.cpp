/*
 * Turns a run-time type into a bare class name or, for a superclass, follows the base record that
 * the C++ ABI keeps in the type information and names that base the same way.
 */
#include "common/utils/Cls.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kestrova::Cls {
namespace {

const std::type_info* firstBaseOf([[maybe_unused]] const std::type_info& type) {
#ifdef __GLIBCXX__
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return single->__base_type;
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type))
        return several->__base_info[0].__base_type;
#endif
    return nullptr;
}

} // namespace

std::string getClassName(const std::type_info& type, bool superClass) {
    if (superClass) {
        const std::type_info* const base = firstBaseOf(type);
        return base ? getClassName(*base) : "";
    }
    const std::unique_ptr<char, void (*)(void*)> readable{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free};
    std::string_view name = readable ? readable.get() : type.name();
    // Cutting at the template arguments first keeps a scope inside them out of the search:
    // "a::Pool<b::C>" becomes "a::Pool", then "Pool".
    name = name.substr(0, name.find('<'));
    const std::size_t scope = name.rfind(':');
    return std::string{scope == std::string_view::npos ? name : name.substr(scope + 1)};
}

} // namespace kestrova::Cls
