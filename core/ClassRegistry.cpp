#include "core/ClassRegistry.h"

namespace gb {

ClassRegistry& ClassRegistry::Main() {
  // Never destroyed: registrations run before main and lookups may run during exit.
  static auto* registry = new ClassRegistry();
  return *registry;
}

const ClassInfo& ClassRegistry::Add(ClassInfo info) {
  classes_.push_back(std::move(info));
  return classes_.back();
}

}  // namespace gb
