#pragma once
#include <memory>

#include "core/ClassInfo.h"
#include "core/ManagerAttribute.h"

namespace gb {

// A class as one manager registered it: the attribute that put it there and the class itself.
struct ClassData {
  std::shared_ptr<const ManagerAttribute> Attribute;
  const ClassInfo* Type = nullptr;
};

}  // namespace gb
