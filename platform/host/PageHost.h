#pragma once
// The host app's own object on the page (engine/web/HostObject.h): every call goes to it by name,
// and its answers come back through the same reader as every other host's (DeliverHostAnswer), at
// the start of the next frame, never inside Call. While this host is installed it is the page's
// only receiver of answers.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Scheduler.h"
#include "engine/web/HostObject.h"
#include "platform/bridge/IHost.h"

namespace gb {

class PageHost final : public IHost {
 public:
  using Send = std::function<void(const engine::web::HostMessage&)>;

  explicit PageHost(Send send = engine::web::CallHostObject,
                    engine::Scheduler& scheduler = engine::MainScheduler());
  ~PageHost() override;
  PageHost(const PageHost&) = delete;
  PageHost& operator=(const PageHost&) = delete;

  void Call(std::string_view method, std::vector<std::string> args) override;

 private:
  Send send_;
  engine::Scheduler& scheduler_;
};

}  // namespace gb
