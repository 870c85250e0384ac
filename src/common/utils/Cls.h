#pragma once

#include <string>
#include <typeinfo>

/// Names of classes at run time.
namespace kestrova::Cls {

/// The name of the class without its namespace.
std::string getClassName(const std::type_info& type);

template <class T>
std::string getClassName(const T& value) {
    return getClassName(typeid(value));
}

} // namespace kestrova::Cls
