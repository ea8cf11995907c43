#pragma once
#include "core/ManagerAttribute.h"

namespace gb {

// Marks a class for LogManager's registry (no class of the box carries it).
class LogAttribute : public ManagerAttribute {
 public:
  using ManagerAttribute::ManagerAttribute;
};

}  // namespace gb
