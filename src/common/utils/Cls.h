#pragma once

#include <string>
#include <typeinfo>

/// Names of classes at run time.
namespace kestrova::Cls {

template <class T>
const std::type_info& getClass(const T& value) {
    return typeid(value);
}

/// The name of the class without its namespace. With `superClass`, that of its first base: empty when it has none,
/// or the runtime does not tell.
std::string getClassName(const std::type_info& type, bool superClass = false);

template <class T>
std::string getClassName(const T& value, bool superClass = false) {
    return getClassName(getClass(value), superClass);
}

} // namespace kestrova::Cls

namespace kestrova {
using Cls::getClassName;
}
