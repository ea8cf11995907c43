/*
 * Builds a listener's log text from its chosen name, or from the demangled operation type when
 * unnamed.
 */
#include "core/ListenerIdentity.h"

#include <cstdio>

#include "core/TypeName.h"

namespace gb {

std::string ListenerIdentity::Describe() const {
  char address[32];
  std::snprintf(address, sizeof address, "%p", target_);
  std::string what = name_.empty() ? DemangledName(*kind_) : name_;
  return "listener " + what + " of object " + address;
}

}  // namespace gb
