#pragma once
// A host that answers from a script (HostScript.h describes the file) and remembers every call, for
// tests and scripted runs ("--host script:FILE"). A script that is missing or bad is logged and the
// host answers nothing. Answers go out at the start of the next frame, like a real host's.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/Scheduler.h"
#include "platform/bridge/IHost.h"
#include "platform/host/HostScript.h"

namespace gb {

struct HostCall {
  std::string method;
  std::vector<std::string> args;

  bool operator==(const HostCall&) const = default;
};

class ScriptedHost final : public IHost {
 public:
  explicit ScriptedHost(const std::filesystem::path& file,
                        engine::Scheduler& scheduler = engine::MainScheduler());
  // A script given as text; `origin` names it in log lines.
  static std::unique_ptr<ScriptedHost> FromText(
      std::string_view text, engine::Scheduler& scheduler = engine::MainScheduler(),
      std::string_view origin = "script");
  ~ScriptedHost() override;
  ScriptedHost(const ScriptedHost&) = delete;
  ScriptedHost& operator=(const ScriptedHost&) = delete;

  void Call(std::string_view method, std::vector<std::string> args) override;

  const std::vector<HostCall>& Calls() const { return calls_; }
  // The calls of one method, in order.
  std::vector<std::vector<std::string>> CallsOf(std::string_view method) const;
  bool Loaded() const { return script_.has_value(); }
  std::size_t Remaining(std::string_view method) const;

 private:
  explicit ScriptedHost(engine::Scheduler& scheduler) : scheduler_(scheduler) {}
  void Load(std::string_view text, std::string_view origin);

  engine::Scheduler& scheduler_;
  std::optional<HostScript> script_;
  std::vector<HostCall> calls_;
};

}  // namespace gb
