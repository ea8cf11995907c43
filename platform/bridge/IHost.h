#pragma once
// The host application as the bridge sees it: one object whose methods are called by name with text
// arguments. A host never returns a result; it answers later, on the main thread, by calling the
// bridge's named handlers (AdManager::CallReward, CallFail, CallInsertFall, LoginSuccess,
// PurchaseCallBack, and SDKManager::Callback) — see HostAnswer.h.
#include <string>
#include <string_view>
#include <vector>

namespace gb {

class IHost {
 public:
  virtual ~IHost() = default;
  virtual void Call(std::string_view method, std::vector<std::string> args) = 0;
};

}  // namespace gb
