#pragma once
// The ordered argument types of an event's listeners. One object per type list, so comparing
// signatures is comparing addresses.
#include <string>
#include <string_view>

#include "core/TypeName.h"

namespace gb {

class EventSignature {
 public:
  template <class... A>
  static const EventSignature& Of() {
    static const EventSignature signature(NameOf<A...>());
    return signature;
  }

  // "Action" or "Action<int, bool>".
  std::string_view Name() const { return name_; }

  EventSignature(const EventSignature&) = delete;
  EventSignature& operator=(const EventSignature&) = delete;

 private:
  explicit EventSignature(std::string name) : name_(std::move(name)) {}

  template <class... A>
  static std::string NameOf() {
    if constexpr (sizeof...(A) == 0) {
      return "Action";
    } else {
      std::string name = "Action<";
      bool first = true;
      ((name += (first ? "" : ", ") + TypeName<A>(), first = false), ...);
      return name + ">";
    }
  }

  std::string name_;
};

}  // namespace gb
