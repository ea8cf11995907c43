#pragma once
#include <string_view>

#include "core/ClassRegistry.h"
#include "core/LogAttribute.h"
#include "core/ManagerBase.h"
// Discovery finds EventManager before LogManager: its registration must come first.
#include "core/EventManager.h"

namespace gb {

class LogManager : public ManagerBase<LogManager, LogAttribute> {
 public:
  void Error(std::string_view error) const;
};
GB_REGISTER_CLASS(LogManager);

}  // namespace gb
