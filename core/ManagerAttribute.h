#pragma once
// The mark a class carries to be registered with a manager, under its Tag.
#include <string>
#include <utility>

namespace gb {

class ManagerAttribute {
 public:
  explicit ManagerAttribute(std::string tag) : Tag(std::move(tag)) {}
  virtual ~ManagerAttribute() = default;

  std::string Tag;
};

}  // namespace gb
