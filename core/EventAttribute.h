#pragma once
#include "core/ManagerAttribute.h"

namespace gb {

// Marks a class for EventManager's registry (no class of the box carries it).
class EventAttribute : public ManagerAttribute {
 public:
  using ManagerAttribute::ManagerAttribute;
};

}  // namespace gb
