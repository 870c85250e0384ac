#include "common/utils/Cls.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kestrova::Cls {

std::string getClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free};
    std::string_view name = readable ? readable.get() : type.name();
    name = name.substr(0, name.find('<'));
    const std::size_t scope = name.rfind(':');
    return std::string{scope == std::string_view::npos ? name : name.substr(scope + 1)};
}

} // namespace kestrova::Cls
