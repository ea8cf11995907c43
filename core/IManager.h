#pragma once
#include <memory>
#include <string_view>

#include "core/ClassData.h"
#include "core/ClassInfo.h"
#include "core/ManagerArgs.h"

namespace gb {

// What the launcher needs of every attribute-driven manager.
class IManager {
 public:
  virtual ~IManager() = default;
  virtual void Init(const ManagerArgs& args) = 0;
  virtual void CheckType(const ClassInfo& type) = 0;
  // A new object of the class registered under `typeName`, or nullptr.
  virtual std::shared_ptr<void> CreateInstance(std::string_view typeName,
                                               const ManagerArgs& args) = 0;
  virtual const ClassData* GetMgrClassData(std::string_view typeName) const = 0;
};

}  // namespace gb
