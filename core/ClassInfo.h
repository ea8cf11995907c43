#pragma once
// What the registry knows about one class of the box: its name, identity, the manager attributes
// declared directly on it, and how to make one.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/ManagerArgs.h"
#include "core/ManagerAttribute.h"

namespace gb {

class IManager;

struct ClassInfo {
  std::string Name;
  std::type_index Id = typeid(void);
  std::vector<std::shared_ptr<const ManagerAttribute>> Attributes;
  // Set only for a class whose direct base is ManagerBase: reaches (and first creates) its Inst.
  std::function<IManager&()> ManagerInstance;
  // Empty when the class cannot be constructed from nothing or from a ManagerArgs.
  std::function<std::shared_ptr<void>(const ManagerArgs&)> Create;

  // The first attribute of kind A (or derived from A) declared on this class.
  template <class A>
  const A* FindAttribute() const {
    for (const auto& attribute : Attributes)
      if (const auto* found = dynamic_cast<const A*>(attribute.get())) return found;
    return nullptr;
  }
};

}  // namespace gb
