#pragma once
// Readable C++ type names for log lines.
#include <string>
#include <typeinfo>

namespace gb {

std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return DemangledName(typeid(T));
}

}  // namespace gb
